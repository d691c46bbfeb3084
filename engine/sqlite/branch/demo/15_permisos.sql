-- Demo work groups: the manager holds every permission but quick service,
-- the waiters open, view and split tables and clock themselves in and out,
-- the cashier sees and pays them all.

INSERT INTO Grupo_Trabajo (ID_Grupo_Trabajo, Nombre_Grupo_Trabajo) VALUES
    (1, 'Gerencia'),
    (2, 'Meseros'),
    (3, 'Cajeros');

INSERT INTO PermisosXGrupo_Trabajo (ID_Grupo_Trabajo, ID_Permiso) VALUES
    (1, 27), (1, 28), (1, 29), (1, 30), (1, 31), (1, 32), (1, 33), (1, 34), (1, 35), (1, 36), (1, 37),
    (1, 39), (1, 40), (1, 41), (1, 42), (1, 43), (1, 44), (1, 46), (1, 47), (1, 48), (1, 49), (1, 50),
    (1, 51), (1, 52), (1, 53), (1, 54), (1, 55), (1, 56), (1, 57), (1, 58), (1, 62), (1, 63), (1, 64),
    (1, 65), (1, 66), (1, 67), (1, 69),
    (2, 36), (2, 37), (2, 40), (2, 46), (2, 51), (2, 63), (2, 64), (2, 66), (2, 67),
    (3, 37), (3, 42), (3, 44), (3, 47), (3, 49), (3, 65);

INSERT INTO EmpleadosXGrupo (ID_Empleado, ID_Grupo_Trabajo) VALUES
    (1, 1),
    (2, 2),
    (3, 2), (3, 3),
    (4, 2);
