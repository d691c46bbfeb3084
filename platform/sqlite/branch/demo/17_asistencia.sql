-- Departments of the demo staff: Ana and Luis work in one, Juan and María
-- choose between two when they clock in. Luis, signed in on terminal 2
-- (which requires clock-in), clocked in two hours before the branch was
-- created; yesterday's entries are closed.

INSERT INTO Departamento (ID_Departamento, Nombre) VALUES
    (1, 'Gerencia'),
    (2, 'Salón'),
    (3, 'Barra'),
    (4, 'Caja');

INSERT INTO CostosxEmpleado (Id_Empleado, Id_Departamento, Costo_Hora) VALUES
    (1, 1, 120),
    (2, 2, 60), (2, 3, 65),
    (3, 2, 60), (3, 4, 70),
    (4, 2, 60);

UPDATE Empleado SET Firmado = 1 WHERE ID_Empleado = 4;

INSERT INTO HorasxEmpleado (Id_Entrada, Id_Empleado, Id_Departamento, Hora_Inicio, Hora_Fin) VALUES
    (1, 1, 1, strftime('%Y-%m-%dT09:00:00', 'now', 'localtime', '-1 day'),
              strftime('%Y-%m-%dT17:30:00', 'now', 'localtime', '-1 day')),
    (2, 4, 2, strftime('%Y-%m-%dT12:00:00', 'now', 'localtime', '-1 day'),
              strftime('%Y-%m-%dT20:00:00', 'now', 'localtime', '-1 day')),
    (3, 4, 2, strftime('%Y-%m-%dT%H:%M:00', 'now', 'localtime', '-120 minutes'), NULL);
