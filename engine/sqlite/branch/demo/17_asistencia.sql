-- The departments that the demo staff clock in to (CostosxEmpleado says
-- whose they are), and yesterday's closed entries of Juan and María.

INSERT INTO Departamento (ID_Departamento, Nombre) VALUES
    (1, 'Salón'),
    (2, 'Barra'),
    (3, 'Caja');

INSERT INTO HorasxEmpleado (Id_Entrada, Id_Empleado, Id_Departamento, Hora_Inicio, Hora_Fin) VALUES
    (1, 2, 1, strftime('%Y-%m-%dT12:00:00', 'now', 'localtime', '-1 day'),
              strftime('%Y-%m-%dT20:00:00', 'now', 'localtime', '-1 day')),
    (2, 3, 2, strftime('%Y-%m-%dT09:00:00', 'now', 'localtime', '-1 day'),
              strftime('%Y-%m-%dT17:30:00', 'now', 'localtime', '-1 day'));
