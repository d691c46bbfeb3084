-- Demo staff: María also works quick service; the departments of those who
-- clock in; the printers, the bar's redirected to the kitchen.

INSERT INTO Grupo_Trabajo (ID_Grupo_Trabajo, Nombre_Grupo_Trabajo) VALUES
    (10, 'Servicio rápido');

INSERT INTO PermisosXGrupo_Trabajo (ID_Grupo_Trabajo, ID_Permiso) VALUES
    (10, 68);

INSERT INTO EmpleadosXGrupo (ID_Empleado, ID_Grupo_Trabajo) VALUES
    (3, 10);

INSERT INTO CostosxEmpleado (ID_Empleado, ID_Departamento, Costo_Hora) VALUES
    (2, 1, 45),
    (3, 1, 45), (3, 2, 50);

INSERT INTO Impresora (ID_Impresora, Nombre_Impresora, Estado, Redirigido) VALUES
    (1, 'CAJA 1', 'L', 1),
    (2, 'COCINA', 'L', 2),
    (3, 'BARRA',  'E', 2);
