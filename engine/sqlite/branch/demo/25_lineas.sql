-- What the demo tables ordered: table 5 holds a children's package with its
-- two articles and a cancelled flan, table 12 two beers and enchiladas; the
-- other open tables of 20_comandas.sql have nothing yet. Tables 3 and 7 were
-- served, paid and closed earlier in the work date. Taxes are 16%.

INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Tipo, ID_Empleado, EnUsoPor, Abierta, Fecha_apertura,
                     Fecha_Cierre, CantHuespedes, fecha_trabajo) VALUES
    (998, 1, 3, 'N', 3, 0, 0, strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-180 minutes'),
     strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-130 minutes'), 1, strftime('%d%m%Y', 'now', 'localtime')),
    (999, 1, 7, 'N', 2, 0, 0, strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-150 minutes'),
     strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-70 minutes'), 2, strftime('%d%m%Y', 'now', 'localtime'));

INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta, Pagada, Num_Impresiones, Total) VALUES
    (998, 1, 1, 1, 1, 29),
    (999, 1, 1, 1, 1, 232);

INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago) VALUES
    (998, 1, 1, 3, 29),
    (999, 1, 1, 3, 232);

INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, Nombre_Cuenta,
                              Precio_Neto, ID_Tipo_Anulacion, ID_Paquete) VALUES
    (99801,  998,  1, 1, 9, 'Café',              25,  NULL, NULL),
    (99901,  999,  1, 1, 1, 'Arrachera',         200, NULL, NULL),
    (100101, 1001, 1, 1, 1, 'Arrachera',         200, NULL, NULL),
    (100102, 1001, 1, 1, 1, 'Arrachera',         200, NULL, NULL),
    (100103, 1001, 1, 1, 3, 'Refresco',          30,  NULL, NULL),
    (100104, 1001, 1, 1, 6, 'Paquete Infantil',  120, NULL, 100104),
    (100105, 1001, 1, 1, 7, 'Hamburguesa Chica', 0,   NULL, 100104),
    (100106, 1001, 1, 1, 8, 'Jugo',              0,   NULL, 100104),
    (100107, 1001, 1, 1, 5, 'Flan',              50,  1,    NULL),
    (100301, 1003, 2, 1, 4, 'Cerveza',           40,  NULL, NULL),
    (100302, 1003, 2, 1, 4, 'Cerveza',           40,  NULL, NULL),
    (100303, 1003, 2, 1, 2, 'Enchiladas',        120, NULL, NULL);

INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) VALUES
    (99801, 4), (99901, 32),
    (100101, 32), (100102, 32), (100103, 4.8), (100104, 19.2), (100107, 8),
    (100301, 6.4), (100302, 6.4), (100303, 19.2);

UPDATE Cuenta SET Total = 638 WHERE ID_Comanda = 1001 AND Control = 1 AND Num_Cuenta = 1;
UPDATE Cuenta SET Total = 232 WHERE ID_Comanda = 1003 AND Control = 2 AND Num_Cuenta = 1;
