-- The courtesy types of the branch: the manager's, the staff meal at half
-- price, a birthday dessert on two desserts only, a discount by amount
-- charged to the account's customer, a loyalty redemption, a promotion of
-- another kind, and a type no longer offered. Table 3 (closed) had its
-- coffee as a staff meal with a discount charged to Antonio Cruz, and was
-- paid what was left.

INSERT INTO Tipo_Cortesia (ID_Tipo_Cortesia, Tipo_Cortesia, Sel_Articulo, Nombre_Tipo_Cortesia, Porcentaje, Activo) VALUES
    (11, 'P', 0, 'CORTESIA GERENTE',  100, 1),
    (12, 'E', 0, 'ALIMENTO EMPLEADO', 50,  1),
    (13, 'F', 1, 'POSTRE CUMPLEAÑOS', 100, 1),
    (14, 'A', 0, 'DESCUENTO',         0,   1),
    (15, 'V', 0, 'MONEDERO',          0,   1),
    (16, 'R', 0, 'PROMOCION',         0,   1),
    (17, 'P', 0, 'CORTESIA SOCIO',    100, 0);

INSERT INTO ProductoXTipo_Cortesia (ID_Tipo_Cortesia, Id_Producto) VALUES
    (13, 5), (13, 32);

INSERT INTO Cortesia (ID_ProductosXCuenta, ID_Tipo_Cortesia, Motivo, ID_Empleado, Monto, CveCliente, FechaHora) VALUES
    (99801, 12, 'Comida del personal', 1, 14.5, 0, strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-140 minutes')),
    (99801, 14, 'Cliente frecuente',   1, 4.5,  7, strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-140 minutes'));

UPDATE Cuenta SET Total = 10 WHERE ID_Comanda = 998 AND Control = 1 AND Num_Cuenta = 1;
UPDATE Pago SET Monto_Pago = 10 WHERE ID_Comanda = 998 AND Control = 1;
