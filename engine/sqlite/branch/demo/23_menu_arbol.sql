-- The demo menu tree beyond its sections: the family package, whose three
-- sections take 2, 2 and 1 articles, and terminal 1's seasonal sections,
-- enough submenus that its pop-up has a second page.

INSERT INTO Producto (ID_Producto, Nombre_Boton, Paquete, Nombre_Completo, Existencia, ID_Grupo_Impresoras) VALUES
    (61, 'Paquete\nfamiliar', 1, 'Paquete familiar: dos platos, dos bebidas y un postre', -1, 4);

INSERT INTO ImpuestosXProducto (ID_Producto, ID_Impuesto) VALUES (61, 1);

INSERT INTO ProductosXMenu (Id_Menu, ID_Producto, Precio_Producto, Abierto) VALUES
    (1, 61, 459, 0),
    (2, 61, 459, 0);

INSERT INTO productosxsubmenu (id_submenu, id_producto) VALUES (10, 61);

INSERT INTO Secciones_Paquete (ID_Seccion_Paquete, ID_Producto, Nombre_Seccion, Numero) VALUES
    (7, 61, 'Platos', 2),
    (8, 61, 'Bebidas', 2),
    (9, 61, 'Postre', 1);

INSERT INTO ProductosXSeccion (ID_Seccion_Paquete, ID_Producto) VALUES
    (7, 20), (7, 21), (7, 25),
    (8, 3), (8, 8), (8, 38), (8, 40),
    (9, 5), (9, 33), (9, 34);

-- Seasonal sections 1 to 120, after the others, still without products.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 120)
INSERT INTO SubMenu (ID_SubMenu, Nombre_SubMenu, Orden, Submenu_Fijo)
SELECT 100 + i, 'Temporada ' || printf('%03d', i), 100 + i, 0 FROM n;

INSERT INTO SubmenuxMenu (Id_Menu, id_submenu)
SELECT 1, ID_SubMenu FROM SubMenu WHERE ID_SubMenu > 100;

-- Every product's sales category, by where it is prepared.
INSERT INTO Categoria (ID_Categoria, Nombre_Categoria) VALUES
    (1, 'Alimentos'), (2, 'Bebidas'), (3, 'Entradas y postres'), (4, 'Paquetes');
UPDATE Producto SET ID_Categoria = CASE ID_Grupo_Impresoras WHEN 3 THEN 2 WHEN 2 THEN 3 WHEN 4 THEN 4 ELSE 1 END;
