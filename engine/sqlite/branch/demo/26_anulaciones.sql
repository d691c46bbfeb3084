-- Demo reasons for cancelling lines: the first three give the unit back to
-- a limited stock, a damaged product does not.
INSERT INTO Tipos_Anulacion (ID_Tipo_Anulacion, Nombre_Tipos_Anulacion, Regresa_Existencia) VALUES
    (1, 'Error del mesero', 1),
    (2, 'Cambio de opinión', 1),
    (3, 'Demora', 1),
    (4, 'Producto dañado', 0);

-- The work date's cancellations, all by Ana: table 5's flan, a dessert that
-- came late at table 3 and a wine that the guest of table 7 changed (both
-- tables closed since), and a damaged beer at table 12.
UPDATE ProductosXCuenta
SET Empleado_Anulacion = 1,
    Hora_Anulacion = strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-45 minutes')
WHERE ID_ProductosXCuenta = 100107;

INSERT INTO ProductosXCuenta (ID_ProductosXCuenta, ID_Comanda, Control, Num_Cuenta, ID_Producto, Nombre_Cuenta,
                              Precio_Neto, ID_Tipo_Anulacion, Empleado_Anulacion, Hora_Anulacion) VALUES
    (99802,  998,  1, 1, 33, 'Helado',     47.4138,  3, 1, strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-150 minutes')),
    (99900,  999,  1, 1, 46, 'Vino tinto', 103.4483, 2, 1, strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-120 minutes')),
    (100300, 1003, 2, 1, 41, 'Corona',     43.1034,  4, 1, strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-20 minutes'));

INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta) VALUES
    (99802, 7.5862), (99900, 16.5517), (100300, 6.8966);
