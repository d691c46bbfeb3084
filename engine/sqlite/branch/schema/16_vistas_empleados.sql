-- Employees as the card administration lists show them, the number first.
-- Admin marks a user administrator (Empleado.Admin_Usuarios).

CREATE VIEW Vw_Empleados AS
SELECT ID_Empleado,
       Usuario,
       Nombre_Empleado || ' ' || Apellido_Paterno || ' ' || Apellido_Materno AS Nombre,
       Admin_Usuarios AS Admin
FROM Empleado;

-- Employees without a card: none stored yet, or the card taken away ('XXX').
CREATE VIEW Vw_Empleados_Sin_Tarjeta AS
SELECT ID_Empleado,
       Usuario,
       Nombre_Empleado || ' ' || Apellido_Paterno || ' ' || Apellido_Materno AS Nombre
FROM Empleado
WHERE Num_Tarjeta IS NULL OR Num_Tarjeta IN ('', 'XXX');
