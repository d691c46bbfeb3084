-- Branch database: the tables of start-up, terminal functions, orders and
-- accounts, employees, the delete journal and the audit table.
-- Whole numbers INTEGER, money REAL, flags BIT (0/1), dates DATETIME holding
-- 'yyyy-MM-ddTHH:mm:ss', texts TEXT. Descriptive texts compare as the
-- branch server does (ES_CI); credentials compare exactly.

CREATE TABLE Parametros (
    Id_Parametro    TEXT COLLATE ES_CI PRIMARY KEY,
    Valor_Num       REAL,
    Valor_Cad       TEXT COLLATE ES_CI
);

CREATE TABLE Terminal (
    ID_Terminal     INTEGER PRIMARY KEY,
    Nombre_Terminal TEXT COLLATE ES_CI,
    Direccion_IP    TEXT,
    Estado_Terminal TEXT COLLATE ES_CI NOT NULL DEFAULT 'A',
    Reiniciar       BIT NOT NULL DEFAULT 0
);

CREATE TABLE Funciones (
    ID_Funcion      INTEGER PRIMARY KEY,
    Descripcion     TEXT COLLATE ES_CI,
    Estado          INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE FuncionesXTerminal (
    ID_Terminal     INTEGER NOT NULL,
    ID_Funcion      INTEGER NOT NULL,
    PRIMARY KEY (ID_Terminal, ID_Funcion)
);

CREATE TABLE Empleado (
    ID_Empleado      INTEGER PRIMARY KEY,
    Usuario          TEXT COLLATE ES_CI NOT NULL,
    Nombre_Empleado  TEXT COLLATE ES_CI NOT NULL DEFAULT '',
    Apellido_Paterno TEXT COLLATE ES_CI NOT NULL DEFAULT '',
    Apellido_Materno TEXT COLLATE ES_CI NOT NULL DEFAULT '',
    Num_Tarjeta      TEXT,
    Contraseña       TEXT,
    ID_Terminal      INTEGER NOT NULL DEFAULT 0,
    Firmado          BIT NOT NULL DEFAULT 0,
    Admin_Usuarios   BIT NOT NULL DEFAULT 0
);

CREATE TABLE Comanda (
    ID_Comanda      INTEGER NOT NULL,
    Control         INTEGER NOT NULL,
    Num_Mesa        INTEGER NOT NULL DEFAULT 0,
    Tipo            TEXT COLLATE ES_CI NOT NULL DEFAULT 'N',
    ID_Empleado     INTEGER NOT NULL DEFAULT 0,
    EnUsoPor        INTEGER NOT NULL DEFAULT 0,
    Abierta         BIT NOT NULL DEFAULT 1,
    Fecha_apertura  DATETIME DEFAULT (strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime')),
    Fecha_Cierre    DATETIME,
    CantHuespedes   INTEGER NOT NULL DEFAULT 0,
    fecha_trabajo   TEXT,
    Num_Anexo       INTEGER,
    PRIMARY KEY (ID_Comanda, Control)
);

CREATE TABLE Cuenta (
    ID_Comanda        INTEGER NOT NULL,
    Control           INTEGER NOT NULL,
    Num_Cuenta        INTEGER NOT NULL,
    Pagada            BIT NOT NULL DEFAULT 0,
    Num_Impresiones   INTEGER NOT NULL DEFAULT 0,
    Total             REAL NOT NULL DEFAULT 0,
    Num_Tiempo        INTEGER NOT NULL DEFAULT 0,
    Ultimo_Tiempo     INTEGER NOT NULL DEFAULT 0,
    Facturada         BIT NOT NULL DEFAULT 0,
    CveCliente        INTEGER NOT NULL DEFAULT 0,
    cfdi_sincronizado INTEGER,
    PRIMARY KEY (ID_Comanda, Control, Num_Cuenta)
);

-- Every DELETE run through the statement routines, exactly as it ran.
CREATE TABLE Transacciones (
    ID_Transaccion  INTEGER PRIMARY KEY AUTOINCREMENT,
    Transaccion     TEXT NOT NULL,
    Fecha           DATETIME NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime'))
);

-- Audited actions of the employees.
CREATE TABLE Bitacora (
    ID_Bitacora     INTEGER PRIMARY KEY AUTOINCREMENT,
    FechaHora       DATETIME,
    ID_Empleado     INTEGER,
    Texto           TEXT COLLATE ES_CI
);
