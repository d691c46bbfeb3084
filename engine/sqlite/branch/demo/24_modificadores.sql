-- The demo's modifiers beyond the menu's groups: the cooking point keeps
-- three (red is no longer offered), and the tacos al pastor take a group of
-- their own, eleven modifiers of which two are charged. The panel shows a
-- group's modifiers in the order they are listed here.

UPDATE Tipo_Modificador SET Estado_Modificador = 'I' WHERE ID_Tipo_Modificador = 1;

INSERT INTO Grupo_Modificadores (ID_Grupo_Modificadores, Nombre_Grupo_Modificadores, Grupo_Mod_Activo,
                                 Fluir_Automatico) VALUES
    (5, 'Tacos', 1, 0);

INSERT INTO Tipo_Modificador (ID_Tipo_Modificador, Nombre_Tipo_Modificador, Precio_Tipo_Modificador) VALUES
    (23, 'Con todo', 0),
    (24, 'Sin cebolla\ny cilantro', 0),
    (25, 'Sin piña', 0),
    (26, 'Piña & salsa', 0),
    (27, 'Salsa verde', 0),
    (28, 'Salsa roja', 0),
    (29, 'Sin salsa', 0),
    (30, 'Tortilla de harina', 0),
    (31, 'Dorados', 0),
    (32, 'Con queso', 15),
    (33, 'Con aguacate', 20);

INSERT INTO TiposXGrupo_Modificadores (ID_Grupo_Modificadores, ID_Tipo_Modificador) VALUES
    (5, 23), (5, 24), (5, 25), (5, 26), (5, 27), (5, 28), (5, 29), (5, 30), (5, 31), (5, 32), (5, 33);

UPDATE Producto SET ID_Grupo_Modificadores = 5 WHERE ID_Producto = 20;
