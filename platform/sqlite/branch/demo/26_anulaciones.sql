-- Demo reasons for cancelling lines: the first three give the unit back to
-- a limited stock, a damaged product does not.
INSERT INTO Tipos_Anulacion (ID_Tipo_Anulacion, Nombre_Tipos_Anulacion, Regresa_Existencia) VALUES
    (1, 'Error del mesero', 1),
    (2, 'Cambio de opinión', 1),
    (3, 'Demora', 1),
    (4, 'Producto dañado', 0);
