-- Open orders of the branch's work date: dining-room tables of three
-- waiters (Luis Gómez, signed in on terminal 2, holds his table open there),
-- a take-away and a delivery order. Table 8 has two accounts.

UPDATE Empleado SET ID_Terminal = 2 WHERE ID_Empleado = 4;

INSERT INTO Comanda (ID_Comanda, Control, Num_Mesa, Tipo, ID_Empleado, EnUsoPor, Abierta, Fecha_apertura,
                     CantHuespedes, fecha_trabajo) VALUES
    (1001, 1, 5,  'N', 2, 0, 1, strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-95 minutes'), 4,
     strftime('%d%m%Y', 'now', 'localtime')),
    (1002, 2, 8,  'N', 3, 0, 1, strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-80 minutes'), 2,
     strftime('%d%m%Y', 'now', 'localtime')),
    (1003, 2, 12, 'N', 4, 4, 1, strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-60 minutes'), 3,
     strftime('%d%m%Y', 'now', 'localtime')),
    (1004, 1, 13, 'B', 2, 0, 1, strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-30 minutes'), 0,
     strftime('%d%m%Y', 'now', 'localtime')),
    (1005, 1, 14, 'O', 3, 0, 1, strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-10 minutes'), 0,
     strftime('%d%m%Y', 'now', 'localtime'));

INSERT INTO Cuenta (ID_Comanda, Control, Num_Cuenta) VALUES
    (1001, 1, 1),
    (1002, 2, 1), (1002, 2, 2),
    (1003, 2, 1),
    (1004, 1, 1),
    (1005, 1, 1);
