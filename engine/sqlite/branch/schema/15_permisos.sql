-- Work groups and their permissions: an employee holds every permission of
-- each group he belongs to.

CREATE TABLE Grupo_Trabajo (
    ID_Grupo_Trabajo     int NOT NULL PRIMARY KEY,
    Nombre_Grupo_Trabajo varchar(50) COLLATE ES_CI NOT NULL
);

CREATE TABLE EmpleadosXGrupo (
    ID_Empleado      smallint NOT NULL,
    ID_Grupo_Trabajo int NOT NULL,
    PRIMARY KEY (ID_Empleado, ID_Grupo_Trabajo)
);

CREATE TABLE PermisosXGrupo_Trabajo (
    ID_Grupo_Trabajo int NOT NULL,
    ID_Permiso       int NOT NULL,
    PRIMARY KEY (ID_Grupo_Trabajo, ID_Permiso)
);

-- One row per permission an employee holds, whatever the groups that give it.
CREATE VIEW Vw_Permisos AS
SELECT DISTINCT exg.ID_Empleado, pxg.ID_Permiso
FROM EmpleadosXGrupo exg
JOIN Grupo_Trabajo g ON g.ID_Grupo_Trabajo = exg.ID_Grupo_Trabajo
JOIN PermisosXGrupo_Trabajo pxg ON pxg.ID_Grupo_Trabajo = exg.ID_Grupo_Trabajo;
