-- The open orders. Vw_MesasAbiertas keeps its column order: folio, control
-- and table number first; the seventh column, the times its bills were
-- printed, marks a table waiting for payment.

CREATE VIEW Vw_MesasAbiertas AS
SELECT c.ID_Comanda,
       c.Control,
       c.Num_Mesa,
       IFNULL(e.Nombre_Empleado, '') || ' ' || IFNULL(e.Apellido_Paterno, '') || ' '
           || IFNULL(e.Apellido_Materno, '') AS Nombre_Empleado,
       c.CantHuespedes,
       c.Fecha_apertura,
       IFNULL((SELECT SUM(a.Num_Impresiones) FROM Cuenta a
               WHERE a.ID_Comanda = c.ID_Comanda AND a.Control = c.Control), 0) AS Impresiones,
       IFNULL((SELECT SUM(a.Total) FROM Cuenta a
               WHERE a.ID_Comanda = c.ID_Comanda AND a.Control = c.Control), 0) AS Total,
       c.ID_Empleado,
       c.Tipo
FROM Comanda c
LEFT JOIN Empleado e ON e.ID_Empleado = c.ID_Empleado
WHERE c.Abierta = 1;

-- The open orders by table number, with the name of the waiter who owns each.
CREATE VIEW Vw_MesaOcupada AS
SELECT Num_Mesa, Nombre_Empleado, ID_Comanda, Control, ID_Empleado, Tipo
FROM Vw_MesasAbiertas;

-- The orders of the work date that are no longer open, as the reopening
-- screen lists them: folio, control and table number first.
CREATE VIEW Vw_MesasCerradas AS
SELECT c.ID_Comanda,
       c.Control,
       c.Num_Mesa,
       IFNULL(e.Nombre_Empleado, '') || ' ' || IFNULL(e.Apellido_Paterno, '') || ' '
           || IFNULL(e.Apellido_Materno, '') AS Nombre_Empleado,
       c.Fecha_Cierre
FROM Comanda c
LEFT JOIN Empleado e ON e.ID_Empleado = c.ID_Empleado
WHERE c.Abierta = 0
  AND c.fecha_trabajo = (SELECT Valor_Cad FROM Parametros WHERE Id_Parametro = 'FECHA_TRABAJO');
