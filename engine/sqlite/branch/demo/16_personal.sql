-- Demo staff: María also works quick service; the departments of those who
-- clock in; the printers, the bar's redirected to the kitchen, a ticket
-- printer on each terminal and the invoice printer of the cash desk.

INSERT INTO Grupo_Trabajo (ID_Grupo_Trabajo, Nombre_Grupo_Trabajo) VALUES
    (10, 'Servicio rápido');

INSERT INTO PermisosXGrupo_Trabajo (ID_Grupo_Trabajo, ID_Permiso) VALUES
    (10, 68);

INSERT INTO EmpleadosXGrupo (ID_Empleado, ID_Grupo_Trabajo) VALUES
    (3, 10);

INSERT INTO CostosxEmpleado (ID_Empleado, ID_Departamento, Costo_Hora) VALUES
    (2, 1, 45),
    (3, 1, 45), (3, 2, 50);

INSERT INTO Impresora (ID_Impresora, Nombre_Impresora, Estado_Impresora, Redirigido) VALUES
    (1, 'CAJA 1', 'A', 1),
    (2, 'COCINA', 'A', 2),
    (3, 'BARRA',  'E', 2);

INSERT INTO Impresora (ID_Impresora, Nombre_Impresora, Redirigido, ID_Terminal, EsDeCheques, Fiscal, Puerto) VALUES
    (4, 'TICKETS CAJA 1',   4, 1, 1, 0, 'COM1'),
    (5, 'TICKETS MESERO 2', 5, 2, 1, 0, 'COM1'),
    (6, 'FACTURAS CAJA 1',  6, 1, 0, 1, 'LPT1');
