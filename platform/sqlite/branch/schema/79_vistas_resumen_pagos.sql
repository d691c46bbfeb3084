-- The work date's payments by the employee who recorded them and by type,
-- led by the employee: the rows of Vw_Resumen_Pagos, whose sums they are.
CREATE VIEW Vw_Resumen_Pagos_Emp AS
SELECT ID_Empleado, Nombre_Tipo_Pago, Total, Propina, Clase
FROM Vw_Resumen_Pagos;
