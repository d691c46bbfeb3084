-- Departments and the clock-in entries that procFirmarEmpleado writes; the
-- departments of each employee are his rows of CostosxEmpleado.

CREATE TABLE Departamento (
    ID_Departamento int NOT NULL PRIMARY KEY,
    Nombre          varchar(50) COLLATE ES_CI NOT NULL
);

-- One entry per clock-in: open (Hora_Fin NULL) until the clock-out. Id_Entrada
-- grows with every clock-in of the branch; Fecha_Trabajo is the work date
-- ("ddmmyyyy") the entry was opened on.
CREATE TABLE HorasxEmpleado (
    Id_Entrada      int NOT NULL PRIMARY KEY,
    Id_Empleado     int NOT NULL,
    Id_Departamento int NOT NULL DEFAULT 0,
    Hora_Inicio     datetime NOT NULL,
    Hora_Fin        datetime,
    Fecha_Trabajo   char(8)
);

CREATE INDEX HorasxEmpleado_Empleado ON HorasxEmpleado (Id_Empleado, Id_Entrada);

CREATE VIEW Vw_DepartamentosXEmpleado AS
SELECT c.ID_Empleado AS Id_Empleado, d.ID_Departamento AS id_departamento, d.Nombre
FROM CostosxEmpleado c
JOIN Departamento d ON d.ID_Departamento = c.ID_Departamento;

-- The employees clocked in, each with his latest entry: the terminal he is
-- signed in on (empty when none), the entry's department and its start.
CREATE VIEW Vw_EmpleadosFirmados AS
SELECT e.ID_Empleado AS Id_Empleado,
       IFNULL(e.Nombre_Empleado, '') || ' ' || IFNULL(e.Apellido_Paterno, '') || ' '
           || IFNULL(e.Apellido_Materno, '') AS Empleado,
       IFNULL(t.Nombre_Terminal, '') AS Nombre_Terminal,
       IFNULL(d.Nombre, '') AS Departamento,
       h.Hora_Inicio
FROM Empleado e
LEFT JOIN Terminal t ON t.ID_Terminal = e.ID_Terminal
LEFT JOIN HorasxEmpleado h ON h.Id_Entrada = (SELECT MAX(x.Id_Entrada) FROM HorasxEmpleado x
                                              WHERE x.Id_Empleado = e.ID_Empleado)
LEFT JOIN Departamento d ON d.ID_Departamento = h.Id_Departamento
WHERE e.Firmado = 1;
