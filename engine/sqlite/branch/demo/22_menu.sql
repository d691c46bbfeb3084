-- The demo menu: every product with its price (IVA of 16 % included), the
-- submenus of the two terminals' menus (Bebidas and Cervezas also on the fixed
-- bar), modifiers, printer groups, the two packages and gift promotion 1.
-- The cut of the day takes its price when ordered, the cheesecake is sold
-- out, the craft beer and the chiles en nogada are counted, and the bottled
-- drinks carry barcodes. The bread has no printer group.

INSERT INTO Impresora (ID_Impresora, Nombre_Impresora, Redirigido) VALUES
    (10, 'COCINA FRIA', 10);

INSERT INTO Grupo_Impresoras (ID_Grupo_Impresoras, Nombre_Grupo_Impresoras) VALUES
    (1, 'Cocina caliente'),
    (2, 'Cocina fría'),
    (3, 'Barra'),
    (4, 'Cocina y barra');

INSERT INTO ImpresorasXGrupo (ID_Grupo_Impresoras, ID_Impresora) VALUES
    (1, 2), (2, 10), (3, 3), (4, 2), (4, 3);

INSERT INTO Grupo_Modificadores (ID_Grupo_Modificadores, Nombre_Grupo_Modificadores, Grupo_Mod_Activo,
                                 Fluir_Automatico) VALUES
    (1, 'Término', 1, 1),
    (2, 'Preparación', 1, 0),
    (3, 'Extras', 1, 0),
    (4, 'Café', 1, 0);

INSERT INTO Tipo_Modificador (ID_Tipo_Modificador, Nombre_Tipo_Modificador, Precio_Tipo_Modificador) VALUES
    (1, 'Rojo', 0),
    (2, 'Término medio', 0),
    (3, 'Tres cuartos', 0),
    (4, 'Bien cocido', 0),
    (5, 'Sin cebolla', 0),
    (6, 'Sin chile', 0),
    (7, 'Sin sal', 0),
    (8, 'Poco picante', 0),
    (9, 'Muy picante', 0),
    (10, 'Sin cilantro', 0),
    (11, 'Sin crema', 0),
    (12, 'Sin queso', 0),
    (13, 'Salsa aparte', 0),
    (14, 'Bien dorado', 0),
    (15, 'Para llevar', 0),
    (16, 'Extra queso', 18),
    (17, 'Extra aguacate', 25),
    (18, 'Extra tocino', 22),
    (19, 'Papas extra', 35),
    (20, 'Leche deslactosada', 8),
    (21, 'Leche de almendra', 12),
    (22, 'Descafeinado', 0);

INSERT INTO TiposXGrupo_Modificadores (ID_Grupo_Modificadores, ID_Tipo_Modificador) VALUES
    (1, 1), (1, 2), (1, 3), (1, 4),
    (2, 5), (2, 6), (2, 7), (2, 8), (2, 9), (2, 10), (2, 11), (2, 12), (2, 13), (2, 14), (2, 15),
    (3, 16), (3, 17), (3, 18), (3, 19),
    (4, 20), (4, 21), (4, 22);

INSERT INTO Producto (ID_Producto, Nombre_Boton, Paquete, Nombre_Completo, codigo_barras, Existencia,
                      ID_Grupo_Modificadores, ID_Grupo_Impresoras) VALUES
    (1, 'Arrachera', 0, 'Arrachera a la parrilla 300 g', NULL, -1, 1, 1),
    (2, 'Enchiladas', 0, 'Enchiladas verdes de pollo', NULL, -1, 2, 1),
    (3, 'Refresco', 0, 'Refresco de 355 ml', '7501055300013', -1, NULL, 3),
    (4, 'Cerveza', 0, 'Cerveza de barril', NULL, -1, NULL, 3),
    (5, 'Flan', 0, 'Flan napolitano', NULL, -1, NULL, 2),
    (6, 'Paquete Infantil', 1, 'Paquete infantil: plato y bebida', NULL, -1, NULL, 4),
    (7, 'Hamburguesa Chica', 0, 'Hamburguesa chica infantil', NULL, -1, 3, 1),
    (8, 'Jugo', 0, 'Jugo de naranja natural', NULL, -1, NULL, 3),
    (9, 'Café', 0, 'Café americano', NULL, -1, 4, 3),
    (10, 'Guacamole', 0, 'Guacamole con totopos', NULL, -1, 2, 2),
    (11, 'Queso fundido', 0, 'Queso fundido con chorizo', NULL, -1, 2, 1),
    (12, 'Nachos', 0, 'Nachos con frijoles y queso', NULL, -1, 2, 1),
    (13, 'Ceviche', 0, 'Ceviche de pescado', NULL, -1, 2, 2),
    (14, 'Tostadas de atún', 0, 'Tostadas de atún fresco', NULL, -1, 2, 2),
    (15, 'Aguachile', 0, 'Aguachile de camarón', NULL, -1, 2, 2),
    (16, 'Sopa de tortilla', 0, 'Sopa de tortilla', NULL, -1, 2, 1),
    (17, 'Crema de elote', 0, 'Crema de elote', NULL, -1, NULL, 1),
    (18, 'Consomé', 0, 'Consomé de pollo', NULL, -1, NULL, 1),
    (19, 'Caldo de camarón', 0, 'Caldo de camarón', NULL, -1, 2, 1),
    (20, 'Tacos al pastor', 0, 'Orden de tacos al pastor', NULL, -1, 2, 1),
    (21, 'Pollo con mole', 0, 'Pollo con mole poblano', NULL, -1, 2, 1),
    (22, 'Chiles en nogada', 0, 'Chiles en nogada', NULL, 8, NULL, 1),
    (23, 'Pescado a la talla', 0, 'Pescado a la talla', NULL, -1, 2, 1),
    (24, 'Camarones al ajo', 0, 'Camarones al mojo de ajo', NULL, -1, 2, 1),
    (25, 'Hamburguesa', 0, 'Hamburguesa de res 200 g', NULL, -1, 3, 1),
    (26, 'Salmón', 0, 'Filete de salmón a la mantequilla', NULL, -1, 2, 1),
    (27, 'Rib eye', 0, 'Rib eye 400 g', NULL, -1, 1, 1),
    (28, 'T-bone', 0, 'T-bone 500 g', NULL, -1, 1, 1),
    (29, 'Sirloin', 0, 'Sirloin 350 g', NULL, -1, 1, 1),
    (30, 'Picaña', 0, 'Picaña 350 g', NULL, -1, 1, 1),
    (31, 'Corte del día', 0, 'Corte del día, precio de mercado', NULL, -1, 1, 1),
    (32, 'Pastel de chocolate', 0, 'Pastel de chocolate', NULL, -1, NULL, 2),
    (33, 'Helado', 0, 'Helado de vainilla', NULL, -1, 3, 2),
    (34, 'Churros', 0, 'Churros con cajeta', NULL, -1, NULL, 2),
    (35, 'Pay de queso', 0, 'Pay de queso con zarzamora', NULL, 0, NULL, 2),
    (36, 'Agua mineral', 0, 'Agua mineral 355 ml', '7501055310012', -1, NULL, 3),
    (37, 'Agua natural', 0, 'Agua natural 600 ml', '7501055320028', -1, NULL, 3),
    (38, 'Limonada', 0, 'Limonada natural', NULL, -1, NULL, 3),
    (39, 'Naranjada', 0, 'Naranjada natural', NULL, -1, NULL, 3),
    (40, 'Agua de horchata', 0, 'Agua de horchata', NULL, -1, NULL, 3),
    (41, 'Corona', 0, 'Cerveza Corona 355 ml', '7501064191421', -1, NULL, 3),
    (42, 'Modelo Especial', 0, 'Cerveza Modelo Especial 355 ml', '7501064191438', -1, NULL, 3),
    (43, 'Victoria', 0, 'Cerveza Victoria 355 ml', '7501064112105', -1, NULL, 3),
    (44, 'Michelada', 0, 'Michelada preparada', NULL, -1, NULL, 3),
    (45, 'Cerveza artesanal', 0, 'Cerveza artesanal de la casa', NULL, 6, NULL, 3),
    (46, 'Vino tinto', 0, 'Copa de vino tinto', NULL, -1, NULL, 3),
    (47, 'Vino blanco', 0, 'Copa de vino blanco', NULL, -1, NULL, 3),
    (48, 'Margarita', 0, 'Margarita de limón', NULL, -1, NULL, 3),
    (49, 'Mezcal', 0, 'Mezcal espadín', NULL, -1, NULL, 3),
    (50, 'Tequila reposado', 0, 'Tequila reposado', NULL, -1, NULL, 3),
    (51, 'Botella de vino', 0, 'Botella de vino tinto de la casa', '7501234500017', -1, NULL, 3),
    (52, 'Espresso', 0, 'Café espresso', NULL, -1, 4, 3),
    (53, 'Capuchino', 0, 'Capuchino', NULL, -1, 4, 3),
    (54, 'Té', 0, 'Té de hierbas', NULL, -1, NULL, 3),
    (55, 'Nuggets', 0, 'Nuggets de pollo infantil', NULL, -1, NULL, 1),
    (56, 'Papas fritas', 0, 'Orden de papas fritas', NULL, -1, NULL, 1),
    (57, 'Comida corrida', 1, 'Comida corrida: sopa, plato, postre y bebida', NULL, -1, NULL, 4),
    (58, 'Pan de la casa', 0, 'Canasta de pan de la casa', NULL, -1, NULL, NULL),
    (59, 'Tortillas', 0, 'Orden de tortillas', NULL, -1, NULL, 1),
    (60, 'Salsa extra', 0, 'Salsa de la casa', NULL, -1, NULL, 1);

INSERT INTO Impuesto (ID_Impuesto, Nombre_Impuesto, Porcentaje) VALUES
    (1, 'IVA', 0.16);

INSERT INTO ImpuestosXProducto (ID_Producto, ID_Impuesto)
SELECT ID_Producto, 1 FROM Producto;

INSERT INTO Menu (Id_Menu, Nombre_Menu) VALUES
    (1, 'Salón'),
    (2, 'Meseros');

UPDATE Terminal SET Id_Menu = ID_Terminal;

INSERT INTO ProductosXMenu (Id_Menu, ID_Producto, Precio_Producto, Abierto) VALUES
    (1, 1, 232, 0),
    (1, 2, 139.2, 0),
    (1, 3, 34.8, 0),
    (1, 4, 46.4, 0),
    (1, 5, 58, 0),
    (1, 6, 139.2, 0),
    (1, 7, 85, 0),
    (1, 8, 35, 0),
    (1, 9, 29, 0),
    (1, 10, 98, 0),
    (1, 11, 112, 0),
    (1, 12, 89, 0),
    (1, 13, 145, 0),
    (1, 14, 135, 0),
    (1, 15, 155, 0),
    (1, 16, 79, 0),
    (1, 17, 75, 0),
    (1, 18, 69, 0),
    (1, 19, 129, 0),
    (1, 20, 110, 0),
    (1, 21, 165, 0),
    (1, 22, 210, 0),
    (1, 23, 245, 0),
    (1, 24, 260, 0),
    (1, 25, 150, 0),
    (1, 26, 275, 0),
    (1, 27, 385, 0),
    (1, 28, 420, 0),
    (1, 29, 330, 0),
    (1, 30, 310, 0),
    (1, 31, 0, 1),
    (1, 32, 85, 0),
    (1, 33, 55, 0),
    (1, 34, 65, 0),
    (1, 35, 70, 0),
    (1, 36, 30, 0),
    (1, 37, 25, 0),
    (1, 38, 45, 0),
    (1, 39, 45, 0),
    (1, 40, 40, 0),
    (1, 41, 50, 0),
    (1, 42, 52, 0),
    (1, 43, 48, 0),
    (1, 44, 75, 0),
    (1, 45, 95, 0),
    (1, 46, 120, 0),
    (1, 47, 115, 0),
    (1, 48, 110, 0),
    (1, 49, 95, 0),
    (1, 50, 105, 0),
    (1, 51, 650, 0),
    (1, 52, 35, 0),
    (1, 53, 55, 0),
    (1, 54, 30, 0),
    (1, 55, 80, 0),
    (1, 56, 45, 0),
    (1, 57, 185, 0),
    (1, 58, 20, 0),
    (1, 59, 15, 0),
    (1, 60, 10, 0);

INSERT INTO ProductosXMenu (Id_Menu, ID_Producto, Precio_Producto, Abierto)
SELECT 2, ID_Producto, Precio_Producto, Abierto FROM ProductosXMenu WHERE Id_Menu = 1;

INSERT INTO SubMenu (ID_SubMenu, Nombre_SubMenu, Orden, Submenu_Fijo) VALUES
    (1, 'Entradas', 1, 0),
    (2, 'Sopas', 2, 0),
    (3, 'Platos fuertes', 3, 0),
    (4, 'Cortes', 4, 0),
    (5, 'Postres', 5, 0),
    (6, 'Bebidas', 6, 1),
    (7, 'Cervezas', 7, 1),
    (8, 'Vinos y licores', 8, 0),
    (9, 'Café', 9, 0),
    (10, 'Infantil y paquetes', 10, 0);

-- Terminal 2's menu has no wines and spirits.
INSERT INTO SubmenuxMenu (Id_Menu, id_submenu) VALUES
    (1, 1), (1, 2), (1, 3), (1, 4), (1, 5), (1, 6), (1, 7), (1, 8), (1, 9), (1, 10),
    (2, 1), (2, 2), (2, 3), (2, 4), (2, 5), (2, 6), (2, 7), (2, 9), (2, 10);

INSERT INTO productosxsubmenu (id_submenu, id_producto) VALUES
    (1, 10), (1, 11), (1, 12), (1, 13), (1, 14), (1, 15), (1, 56), (1, 58),
    (2, 16), (2, 17), (2, 18), (2, 19),
    (3, 2), (3, 20), (3, 21), (3, 22), (3, 23), (3, 24), (3, 25), (3, 26), (3, 59), (3, 60),
    (4, 1), (4, 27), (4, 28), (4, 29), (4, 30), (4, 31),
    (5, 5), (5, 32), (5, 33), (5, 34), (5, 35),
    (6, 3), (6, 8), (6, 36), (6, 37), (6, 38), (6, 39), (6, 40),
    (7, 4), (7, 41), (7, 42), (7, 43), (7, 44), (7, 45),
    (8, 46), (8, 47), (8, 48), (8, 49), (8, 50), (8, 51),
    (9, 9), (9, 52), (9, 53), (9, 54),
    (10, 6), (10, 7), (10, 8), (10, 55), (10, 56), (10, 57);

-- The children's package: a dish and a drink; the set meal: soup, main
-- dish, dessert and drink.
INSERT INTO Secciones_Paquete (ID_Seccion_Paquete, ID_Producto, Nombre_Seccion, Numero) VALUES
    (1, 6, 'Plato', 1),
    (2, 6, 'Bebida', 1),
    (3, 57, 'Sopa', 1),
    (4, 57, 'Plato fuerte', 1),
    (5, 57, 'Postre', 1),
    (6, 57, 'Bebida', 1);

INSERT INTO ProductosXSeccion (ID_Seccion_Paquete, ID_Producto) VALUES
    (1, 7), (1, 55),
    (2, 8), (2, 3),
    (3, 16), (3, 17), (3, 18),
    (4, 20), (4, 21), (4, 25),
    (5, 5), (5, 33),
    (6, 3), (6, 38), (6, 40);

INSERT INTO promocion (id_promocion, nombre) VALUES
    (1, 'Postre de cortesía');

INSERT INTO ProductosxPromocion (id_promocion, id_producto) VALUES
    (1, 5), (1, 33), (1, 34);
