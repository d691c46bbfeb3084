-- What the waiter's verification and the exit verification read, each over
-- the work date (FECHA_TRABAJO, "ddmmyyyy"): the sales and tips of every
-- order of a waiter, the payments by type and by employee, each payment
-- recorded, and the clock-in entries with their minutes. The indexes find
-- a work date's orders of one waiter and an employee's entries of one work
-- date without reading the history.

CREATE INDEX Comanda_TrabajoEmpleado ON Comanda (fecha_trabajo, ID_Empleado);
CREATE INDEX HorasxEmpleado_Trabajo ON HorasxEmpleado (Id_Empleado, Fecha_Trabajo, Id_Entrada);

-- One row per order: Venta is its accounts' totals, Venta_neta the same
-- without the taxes of its live lines and of their modifiers, prop_rep the tip PORPROPINA expects of
-- Venta_neta, PROPINA the tips of its payments and prop_com their share of
-- their types' Comision (a percentage).
CREATE VIEW Vw_ControlPropina AS
SELECT o.Nombre_Empleado,
       1 AS Mesas,
       o.Huespedes,
       o.Venta,
       o.Venta - o.Impuesto AS Venta_neta,
       (o.Venta - o.Impuesto) * o.Porcentaje AS prop_rep,
       o.PROPINA,
       o.prop_com,
       o.PROPINA - (o.Venta - o.Impuesto) * o.Porcentaje - o.prop_com AS Balance,
       o.Fecha_Trabajo,
       o.ID_Empleado
FROM (SELECT c.ID_Empleado,
             c.fecha_trabajo AS Fecha_Trabajo,
             IFNULL(e.Nombre_Empleado, '') AS Nombre_Empleado,
             c.CantHuespedes AS Huespedes,
             IFNULL((SELECT SUM(a.Total) FROM Cuenta a
                     WHERE a.ID_Comanda = c.ID_Comanda AND a.Control = c.Control), 0) AS Venta,
             IFNULL((SELECT SUM(x.Monto_ImpuestosXCuenta) FROM ProductosXCuenta p
                     JOIN ImpuestosXCuenta x ON x.ID_ProductosXCuenta = p.ID_ProductosXCuenta
                     WHERE p.ID_Comanda = c.ID_Comanda AND p.Control = c.Control
                       AND p.ID_Tipo_Anulacion IS NULL), 0)
             + IFNULL((SELECT SUM(m.Impuesto_Modificador) FROM ProductosXCuenta p
                       JOIN Modificador m ON m.ID_ProductosXCuenta = p.ID_ProductosXCuenta
                       WHERE p.ID_Comanda = c.ID_Comanda AND p.Control = c.Control
                         AND p.ID_Tipo_Anulacion IS NULL), 0) AS Impuesto,
             IFNULL((SELECT SUM(g.Propina) FROM Pago g
                     WHERE g.ID_Comanda = c.ID_Comanda AND g.Control = c.Control), 0) AS PROPINA,
             IFNULL((SELECT SUM(g.Propina * IFNULL(t.Comision, 0) / 100) FROM Pago g
                     LEFT JOIN Tipo_Pago t ON t.ID_Tipo_Pago = g.ID_Tipo_Pago
                     WHERE g.ID_Comanda = c.ID_Comanda AND g.Control = c.Control), 0) AS prop_com,
             IFNULL((SELECT Valor_Num FROM Parametros WHERE Id_Parametro = 'PORPROPINA'), 0) AS Porcentaje
      FROM Comanda c
      LEFT JOIN Empleado e ON e.ID_Empleado = c.ID_Empleado) o;

-- The work date's payments, summed by type and by the employee who recorded
-- them. Its first four columns stay type name, amount, tip and class.
CREATE VIEW Vw_Resumen_Pagos AS
SELECT t.Nombre_Tipo_Pago,
       SUM(g.Monto_Pago) AS Total,
       SUM(g.Propina) AS Propina,
       t.Clase,
       g.ID_Empleado
FROM Comanda c
JOIN Pago g ON g.ID_Comanda = c.ID_Comanda AND g.Control = c.Control
LEFT JOIN Tipo_Pago t ON t.ID_Tipo_Pago = g.ID_Tipo_Pago
WHERE c.fecha_trabajo = (SELECT Valor_Cad FROM Parametros WHERE Id_Parametro = 'FECHA_TRABAJO')
GROUP BY g.ID_Empleado, g.ID_Tipo_Pago, t.Nombre_Tipo_Pago, t.Clase
ORDER BY g.ID_Empleado, g.ID_Tipo_Pago;

-- The work date's payments in the order recorded. The payment adjustment
-- reads it by position: the payment first, the type third, the amount
-- sixth, the tip seventh and the employee who recorded it eighth.
CREATE VIEW Vw_Ajuste_Pagos AS
SELECT g.ID_Pago,
       c.Num_Mesa AS MESA,
       t.Nombre_Tipo_Pago AS TIPO,
       g.ID_Comanda,
       g.Num_Cuenta,
       g.Monto_Pago AS PAGO,
       g.Propina AS PROPINA,
       g.ID_Empleado AS id_empleado
FROM Comanda c
JOIN Pago g ON g.ID_Comanda = c.ID_Comanda AND g.Control = c.Control
LEFT JOIN Tipo_Pago t ON t.ID_Tipo_Pago = g.ID_Tipo_Pago
WHERE c.fecha_trabajo = (SELECT Valor_Cad FROM Parametros WHERE Id_Parametro = 'FECHA_TRABAJO')
ORDER BY g.ID_Pago;

-- Each clock-in entry with its department and its whole minutes (0 while
-- open). Without an ORDER BY, so that a filter by employee and work date
-- reaches HorasxEmpleado_Trabajo, which gives one employee's entries of a
-- work date in the order they were opened.
CREATE VIEW Vw_DetalleHoras AS
SELECT d.Nombre AS Departamento,
       h.Hora_Inicio,
       h.Hora_Fin AS Hora_Final,
       CASE WHEN h.Hora_Fin IS NULL THEN 0
            ELSE (strftime('%s', h.Hora_Fin) - strftime('%s', h.Hora_Inicio)) / 60 END AS Minutos,
       h.Fecha_Trabajo,
       h.Id_Empleado AS ID_Empleado
FROM HorasxEmpleado h
LEFT JOIN Departamento d ON d.ID_Departamento = h.Id_Departamento;
