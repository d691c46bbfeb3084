-- The lines of the demo's landed orders as a save leaves them: sent, in course
-- 1, printing on their products' groups; the children's package of table 5
-- with its dish and drink.

UPDATE ProductosXCuenta
SET Preparado = 1,
    Tiempo_requerido = 1,
    Hora_Preparacion = (SELECT strftime('%Y-%m-%dT%H:%M:%S', c.Fecha_apertura, '+5 minutes') FROM Comanda c
                        WHERE c.ID_Comanda = ProductosXCuenta.ID_Comanda AND c.Control = ProductosXCuenta.Control),
    Grupo_Impresoras = (SELECT p.ID_Grupo_Impresoras FROM Producto p WHERE p.ID_Producto = ProductosXCuenta.ID_Producto),
    Tipo_Linea = CASE WHEN ID_Paquete IS NULL THEN 'P' WHEN ID_Paquete = ID_ProductosXCuenta THEN 'PP' ELSE 'PA' END,
    ID_Seccion = CASE ID_ProductosXCuenta WHEN 100105 THEN 1 WHEN 100106 THEN 2 END;

UPDATE ImpuestosXCuenta SET ID_Impuesto = 1;

INSERT INTO Control_Paquetes (ID_ProductosXCuenta, ID_Seccion_Paquete, Ordenados) VALUES
    (100104, 1, 1), (100104, 2, 1);

-- Two more open tables with saved lines, both served by Ana. Table 2
-- (terminal 1) ordered in two courses: starters and beers, sent; then the
-- mains, sent, with modifiers and a set meal whose chicken carries a note,
-- and a fish that is held (saved, not sent). Table 10 (terminal 2) pays in
-- two accounts.

INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Tipo, ID_Empleado, EnUsoPor, Abierta, Fecha_apertura,
                     CantHuespedes, fecha_trabajo) VALUES
    (996, 1, 2,  'N', 1, 0, 1, strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-50 minutes'), 3,
     strftime('%d%m%Y', 'now', 'localtime')),
    (997, 2, 10, 'N', 1, 0, 1, strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-35 minutes'), 2,
     strftime('%d%m%Y', 'now', 'localtime'));

INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Total, Ultimo_Tiempo) VALUES
    (996, 1, 1, 1050, 2),
    (997, 2, 1, 220, 1),
    (997, 2, 2, 255, 1);

INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, Nombre_Cuenta,
                              Precio_Neto, ID_Paquete, Tipo_Linea, Comentario, ID_Seccion, Grupo_Impresoras,
                              Tiempo_requerido, Preparado, Hora_Preparacion) VALUES
    (99601, 996, 1, 1, 10, 'Guacamole', 84.4828, NULL, 'P', 'Sin picante<N>Totopos extra', NULL, 2, 1, 1,
     strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-40 minutes')),
    (99602, 996, 1, 1, 41, 'Corona', 43.1034, NULL, 'P', NULL, NULL, 3, 1, 1,
     strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-40 minutes')),
    (99603, 996, 1, 1, 41, 'Corona', 43.1034, NULL, 'P', NULL, NULL, 3, 1, 1,
     strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-40 minutes')),
    (99604, 996, 1, 1, 1, 'Arrachera', 200, NULL, 'P', NULL, NULL, 1, 2, 1,
     strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-15 minutes')),
    (99605, 996, 1, 1, 25, 'Hamburguesa', 129.3103, NULL, 'P', NULL, NULL, 1, 2, 1,
     strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-15 minutes')),
    (99606, 996, 1, 1, 57, 'Comida corrida', 159.4828, 99606, 'PP', NULL, NULL, 4, 2, 1,
     strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-15 minutes')),
    (99607, 996, 1, 1, 16, 'Sopa de tortilla', 0, 99606, 'PA', NULL, 3, 1, 2, 1,
     strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-15 minutes')),
    (99608, 996, 1, 1, 21, 'Pollo con mole', 0, 99606, 'PA', 'Sin ajonjolí', 4, 1, 2, 1,
     strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-15 minutes')),
    (99609, 996, 1, 1, 40, 'Agua de horchata', 0, 99606, 'PA', NULL, 6, 3, 2, 1,
     strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-15 minutes')),
    (99610, 996, 1, 1, 23, 'Pescado a la talla', 211.2069, NULL, 'P', NULL, NULL, 1, 2, 0,
     NULL),
    (99701, 997, 2, 1, 48, 'Margarita', 94.8276, NULL, 'P', NULL, NULL, 3, 1, 1,
     strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-30 minutes')),
    (99702, 997, 2, 1, 20, 'Tacos al pastor', 94.8276, NULL, 'P', NULL, NULL, 1, 1, 1,
     strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-30 minutes')),
    (99703, 997, 2, 2, 38, 'Limonada', 38.7931, NULL, 'P', NULL, NULL, 3, 1, 1,
     strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-30 minutes')),
    (99704, 997, 2, 2, 22, 'Chiles en nogada', 181.0345, NULL, 'P', 'Bien caliente', NULL, 1, 1, 1,
     strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-30 minutes'));

INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta, ID_Impuesto) VALUES
    (99601, 13.5172, 1),
    (99602, 6.8966, 1),
    (99603, 6.8966, 1),
    (99604, 32, 1),
    (99605, 20.6897, 1),
    (99606, 25.5172, 1),
    (99610, 33.7931, 1),
    (99701, 15.1724, 1),
    (99702, 15.1724, 1),
    (99703, 6.2069, 1),
    (99704, 28.9655, 1);

INSERT INTO Modificador (ID_ProductosXCuenta, ID_Tipo_Modificador, Precio_Modificador, Impuesto_Modificador,
                         Texto_Modificador, Grupo_Impresion) VALUES
    (99604, 2, 0, 0, 'Término medio', 1),
    (99604, 5, 0, 0, 'Sin cebolla', 1),
    (99604, 13, 0, 0, 'Salsa aparte', 1),
    (99605, 16, 18, 2.4828, 'Extra queso', 1),
    (99605, 18, 22, 3.0345, 'Extra tocino', 1),
    (99702, 5, 0, 0, 'Sin cebolla', 1),
    (99702, 8, 0, 0, 'Poco picante', 1);

INSERT INTO Control_Paquetes (ID_ProductosXCuenta, ID_Seccion_Paquete, Ordenados) VALUES
    (99606, 3, 1), (99606, 4, 1), (99606, 6, 1);
