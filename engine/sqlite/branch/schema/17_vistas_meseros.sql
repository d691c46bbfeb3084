-- The employees a table can be given to, the number first: every employee,
-- with the terminal where he is signed in (empty when he is not).

CREATE VIEW Vw_EmpleadosDisponibles AS
SELECT e.ID_Empleado,
       e.Usuario,
       e.Nombre_Empleado || ' ' || e.Apellido_Paterno || ' ' || e.Apellido_Materno AS Nombre,
       IFNULL(t.Nombre_Terminal, '') AS Terminal
FROM Empleado e
LEFT JOIN Terminal t ON t.ID_Terminal = e.ID_Terminal;
