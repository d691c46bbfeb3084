-- The work date's sales (FECHA_TRABAJO, "ddmmyyyy"), live lines only. Both
-- views start from the work date's orders, so Comanda_TrabajoEmpleado finds
-- them without reading the history.

-- Sales by the employee owning the order and by category: Precio the lines'
-- net prices, Impuestos their taxes, Modificadores their modifiers' prices
-- (which hold their own taxes), Impuestos_Modificadores those taxes.
CREATE VIEW Vw_Resumen_Ventas AS
SELECT c.ID_Empleado,
       IFNULL(k.Nombre_Categoria, '') AS Nombre_Categoria,
       SUM(p.Precio_Neto) AS Precio,
       SUM(IFNULL((SELECT SUM(i.Monto_ImpuestosXCuenta) FROM ImpuestosXCuenta i
                   WHERE i.ID_ProductosXCuenta = p.ID_ProductosXCuenta), 0)) AS Impuestos,
       SUM(IFNULL((SELECT SUM(m.Precio_Modificador) FROM Modificador m
                   WHERE m.ID_ProductosXCuenta = p.ID_ProductosXCuenta), 0)) AS Modificadores,
       SUM(IFNULL((SELECT SUM(m.Impuesto_Modificador) FROM Modificador m
                   WHERE m.ID_ProductosXCuenta = p.ID_ProductosXCuenta), 0)) AS Impuestos_Modificadores
FROM Comanda c
JOIN ProductosXCuenta p ON p.ID_Comanda = c.ID_Comanda AND p.Control = c.Control
LEFT JOIN Producto d ON d.ID_Producto = p.ID_Producto
LEFT JOIN Categoria k ON k.ID_Categoria = d.ID_Categoria
WHERE c.fecha_trabajo = (SELECT Valor_Cad FROM Parametros WHERE Id_Parametro = 'FECHA_TRABAJO')
  AND p.ID_Tipo_Anulacion IS NULL
GROUP BY c.ID_Empleado, k.ID_Categoria, k.Nombre_Categoria;

-- The tables served and their guests, per employee owning the orders; the
-- full name first, its missing parts empty.
CREATE VIEW Vw_HuespedesXEmpleado AS
SELECT IFNULL(e.Nombre_Empleado, '') || ' ' || IFNULL(e.Apellido_Paterno, '') || ' '
           || IFNULL(e.Apellido_Materno, '') AS Nombre,
       COUNT(*) AS Mesas,
       SUM(IFNULL(c.CantHuespedes, 0)) AS Huespedes
FROM Comanda c
LEFT JOIN Empleado e ON e.ID_Empleado = c.ID_Empleado
WHERE c.fecha_trabajo = (SELECT Valor_Cad FROM Parametros WHERE Id_Parametro = 'FECHA_TRABAJO')
GROUP BY c.ID_Empleado, e.Nombre_Empleado, e.Apellido_Paterno, e.Apellido_Materno;

-- The work date's sales by category, over every employee: Precio before
-- taxes and Impuestos the taxes, each with the modifiers' share, so that
-- Precio + Impuestos is Total, the sales.
CREATE VIEW Vw_Total_Ventas AS
SELECT Nombre_Categoria,
       SUM(Precio + Modificadores - Impuestos_Modificadores) AS Precio,
       SUM(Precio + Impuestos + Modificadores) AS Total,
       SUM(Impuestos + Impuestos_Modificadores) AS Impuestos
FROM Vw_Resumen_Ventas
GROUP BY Nombre_Categoria;

-- The work date's payments by type, over every recording employee.
CREATE VIEW Vw_Total_Pagos AS
SELECT Nombre_Tipo_Pago, SUM(Total) AS Monto, SUM(Propina) AS Propina, Clase
FROM Vw_Resumen_Pagos
GROUP BY Nombre_Tipo_Pago, Clase;

-- Guests, and orders served, per work day: one row per work date, its
-- first order's, with the day's figure taken from that date's orders. No
-- grouping, so that a condition on the date reaches Comanda_Trabajo and a
-- day costs the same whatever the history.
CREATE INDEX Comanda_Trabajo ON Comanda (fecha_trabajo);

CREATE VIEW Vw_HuespedesXDia AS
SELECT c.fecha_trabajo,
       (SELECT SUM(d.CantHuespedes) FROM Comanda d WHERE d.fecha_trabajo = c.fecha_trabajo) AS Cantidad
FROM Comanda c
WHERE c.fecha_trabajo IS NOT NULL
  AND NOT EXISTS (SELECT 1 FROM Comanda a WHERE a.fecha_trabajo = c.fecha_trabajo AND a.rowid < c.rowid);

CREATE VIEW Vw_CubiertosXDia AS
SELECT c.fecha_trabajo,
       (SELECT COUNT(*) FROM Comanda d WHERE d.fecha_trabajo = c.fecha_trabajo) AS Cantidad
FROM Comanda c
WHERE c.fecha_trabajo IS NOT NULL
  AND NOT EXISTS (SELECT 1 FROM Comanda a WHERE a.fecha_trabajo = c.fecha_trabajo AND a.rowid < c.rowid);
