-- Staff and the access screen's watch: what an employee costs in each of his
-- departments (sign-in asks whether he has any), the branch's printers with
-- their redirection, and the views the watch reads.

CREATE TABLE CostosxEmpleado (
    ID_Empleado     int NOT NULL,
    ID_Departamento int NOT NULL,
    Costo_Hora      money NOT NULL DEFAULT 0,
    PRIMARY KEY (ID_Empleado, ID_Departamento)
);

-- A printer prints its own jobs while Redirigido is its own number; otherwise
-- the queue program sends them to the printer Redirigido names. Estado 'L'
-- is a printer that works.
CREATE TABLE Impresora (
    ID_Impresora     int NOT NULL PRIMARY KEY,
    Nombre_Impresora varchar(50) COLLATE ES_CI NOT NULL,
    Estado           char(1) COLLATE ES_CI NOT NULL DEFAULT 'L',
    Redirigido       int NOT NULL
);

-- The branch's work date, "ddmmyyyy".
CREATE VIEW Vw_FechaTrabajo AS
SELECT Valor_Cad FROM Parametros WHERE Id_Parametro = 'FECHA_TRABAJO';

-- Each printer beside the printer its jobs go to.
CREATE VIEW Vw_Impresoras AS
SELECT i.ID_Impresora AS Id_Impresora,
       i.Nombre_Impresora,
       i.Estado AS Estado_1,
       i.Redirigido,
       d.Nombre_Impresora AS Nombre_Impresora1,
       d.Estado AS Estado_2
FROM Impresora i
LEFT JOIN Impresora d ON d.ID_Impresora = i.Redirigido;
