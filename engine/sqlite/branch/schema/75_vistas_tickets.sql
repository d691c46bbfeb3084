-- What the bills and their reprint read: the payments of each account with
-- the names of their types, in the order recorded; and the accounts of the
-- work date's orders, open or closed, with their waiter, total and opening
-- time. Vw_ReimprimirCta keeps its column order: folio first, the account
-- third and the control seventh.

CREATE VIEW Vw_PagosXCuenta AS
SELECT p.ID_Comanda,
       p.Control,
       p.Num_Cuenta,
       t.Nombre_Tipo_Pago AS nombre_tipo_pago,
       p.Monto_Pago AS monto,
       p.Propina AS propina
FROM Pago p
LEFT JOIN Tipo_Pago t ON t.ID_Tipo_Pago = p.ID_Tipo_Pago
ORDER BY p.ID_Pago;

CREATE VIEW Vw_ReimprimirCta AS
SELECT a.ID_Comanda,
       c.Num_Mesa,
       a.Num_Cuenta,
       IFNULL(e.Nombre_Empleado, '') || ' ' || IFNULL(e.Apellido_Paterno, '') || ' '
           || IFNULL(e.Apellido_Materno, '') AS Nombre_Empleado,
       a.Total,
       c.Fecha_apertura,
       a.Control,
       c.ID_Empleado
FROM Cuenta a
JOIN Comanda c ON c.ID_Comanda = a.ID_Comanda AND c.Control = a.Control
LEFT JOIN Empleado e ON e.ID_Empleado = c.ID_Empleado
WHERE c.fecha_trabajo = (SELECT Valor_Cad FROM Parametros WHERE Id_Parametro = 'FECHA_TRABAJO')
ORDER BY a.ID_Comanda, a.Control, a.Num_Cuenta;
