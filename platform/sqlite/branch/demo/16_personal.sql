-- Demo staff beyond the waiters: Pedro Cruz works quick service; the
-- departments of those who clock in; the printers, the bar's redirected to
-- the kitchen.

INSERT INTO Empleado (ID_Empleado, Usuario, Nombre_Empleado, Apellido_Paterno, Apellido_Materno, Admin_Usuarios) VALUES
    (7, 'PCRUZ', 'Pedro', 'Cruz', 'Vega', 0);

INSERT INTO Grupo_Trabajo (ID_Grupo_Trabajo, Nombre_Grupo_Trabajo) VALUES
    (7, 'Servicio rápido');

INSERT INTO PermisosXGrupo_Trabajo (ID_Grupo_Trabajo, ID_Permiso) VALUES
    (7, 36), (7, 37), (7, 49), (7, 68);

INSERT INTO EmpleadosXGrupo (ID_Empleado, ID_Grupo_Trabajo) VALUES
    (7, 7);

INSERT INTO CostosxEmpleado (ID_Empleado, ID_Departamento, Costo_Hora) VALUES
    (2, 1, 45),
    (3, 1, 45), (3, 2, 50),
    (7, 1, 40);

INSERT INTO Impresora (ID_Impresora, Nombre_Impresora, Estado, Redirigido) VALUES
    (1, 'CAJA 1', 'L', 1),
    (2, 'COCINA', 'L', 2),
    (3, 'BARRA',  'E', 2);

