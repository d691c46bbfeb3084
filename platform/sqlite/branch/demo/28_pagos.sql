-- The ways of paying, and how the closed tables 3 and 7 were paid: table 3
-- in cash, table 7 by card with a tip, and invoiced.

INSERT INTO Tipo_Pago (ID_Tipo_Pago, Nombre_Tipo_Pago, Clase, Comision, SATMetodoDePago) VALUES
    (1, 'Efectivo', 'E', 0,   '01'),
    (2, 'Tarjeta',  'T', 2.5, '04'),
    (3, 'Vales',    'V', 0,   '08');

UPDATE Pago SET ID_Tipo_Pago = 1 WHERE ID_Comanda = 998;
UPDATE Pago SET ID_Tipo_Pago = 2, Propina = 35, Referencia = '4321', comision = 2.5 WHERE ID_Comanda = 999;
UPDATE Cuenta SET cfdi_codigo_unico = 'A1B2C3D4-0999-0001' WHERE ID_Comanda = 999;
