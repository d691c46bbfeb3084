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
-- the queue program sends them to the printer Redirigido names. Estado_Impresora
-- 'A' is an active printer (the printer test prints on those); the access
-- screen's watch leaves out a redirected printer in state 'L'. A terminal's
-- ticket printer is its row with EsDeCheques = 1, its invoice printer the
-- one with Fiscal = 1; kitchen and bar printers belong to no terminal (0).
CREATE TABLE Impresora (
    ID_Impresora     int NOT NULL PRIMARY KEY,
    Nombre_Impresora varchar(50) COLLATE ES_CI NOT NULL,
    Estado_Impresora char(1) COLLATE ES_CI NOT NULL DEFAULT 'A',
    Redirigido       int NOT NULL,
    ID_Terminal      smallint NOT NULL DEFAULT 0,
    EsDeCheques      bit NOT NULL DEFAULT 0,
    Fiscal           bit NOT NULL DEFAULT 0,
    Puerto           varchar(50) COLLATE ES_CI
);

-- The branch's work date, "ddmmyyyy".
CREATE VIEW Vw_FechaTrabajo AS
SELECT Valor_Cad FROM Parametros WHERE Id_Parametro = 'FECHA_TRABAJO';

-- Each printer beside the printer its jobs go to.
CREATE VIEW Vw_Impresoras AS
SELECT i.ID_Impresora AS Id_Impresora,
       i.Nombre_Impresora,
       i.Estado_Impresora AS Estado_1,
       i.Redirigido,
       d.Nombre_Impresora AS Nombre_Impresora1,
       d.Estado_Impresora AS Estado_2
FROM Impresora i
LEFT JOIN Impresora d ON d.ID_Impresora = i.Redirigido;
