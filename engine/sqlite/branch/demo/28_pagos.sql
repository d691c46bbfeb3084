-- The ways of paying, and how the closed tables 3 and 7 were paid: table 3
-- in cash, table 7 by card with a tip, and invoiced. Type 0 is never offered
-- at the cashier.

INSERT INTO Tipo_Pago (ID_Tipo_Pago, Nombre_Tipo_Pago, Clase, Comision, SATMetodoDePago) VALUES
    (0, 'Sin cobro',      'N', 0,   '99'),
    (1, 'Efectivo',       'E', 0,   '01'),
    (2, 'Tarjeta',        'T', 2.5, '04'),
    (3, 'Vales',          'V', 0,   '08'),
    (4, 'Dolares',        'E', 1,   '01'),
    (5, 'Tarjeta debito', 'T', 1.8, '28'),
    (6, 'Transferencia',  'R', 0.5, '03'),
    (7, 'Cheque',         'C', 1,   '02');

UPDATE Pago SET ID_Tipo_Pago = 1 WHERE ID_Comanda = 998;
UPDATE Pago SET ID_Tipo_Pago = 2, Propina = 35, Referencia = '4321', comision = 2.5 WHERE ID_Comanda = 999;
UPDATE Cuenta SET cfdi_codigo_unico = 'A1B2C3D4-0999-0001' WHERE ID_Comanda = 999;
-- Both were closed at the cash desk, which writes the tax payment fields.
UPDATE Cuenta SET cfdi_formapago = 'Pago en una sola exhibicion', SATMetodosDePago = '01' WHERE ID_Comanda = 998;
UPDATE Cuenta SET cfdi_formapago = 'Pago en una sola exhibicion, Tarjeta:4321', SATMetodosDePago = '04'
WHERE ID_Comanda = 999;

-- Ana's open tables are ready to pay: their bills are printed. On table 2
-- the set meal's articles carry tax rows of 0, so its tax is not whole;
-- table 10 has paid 100 of its first account by card, with a tip.
UPDATE Cuenta SET Num_Impresiones = 1 WHERE ID_Comanda IN (996, 997);

INSERT INTO ImpuestosXCuenta (ID_ProductosXCuenta, Monto_ImpuestosXCuenta, ID_Impuesto) VALUES
    (99607, 0, 1), (99608, 0, 1), (99609, 0, 1);

INSERT INTO Pago (ID_Comanda, Control, Num_Cuenta, ID_Empleado, Monto_Pago, ID_Tipo_Pago, Propina, Referencia,
                  comision) VALUES
    (997, 2, 1, 1, 100, 2, 15, '7781', 2.5);
