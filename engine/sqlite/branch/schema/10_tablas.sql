-- Branch database: the tables of start-up, terminal functions, orders and
-- accounts, employees, the delete journal and the audit table.
--
-- Every schema file declares its columns with SQL Server's types: int,
-- smallint, bigint, tinyint, bit, money, smallmoney, float, real,
-- decimal(p,s), datetime, smalldatetime, char(n), varchar(n), nvarchar(n),
-- text. An IDENTITY key is written INTEGER PRIMARY KEY AUTOINCREMENT (SQLite
-- needs that spelling; integer is SQL Server's synonym of int). The engine
-- reads the declared types when it opens the database and, as the server
-- does, converts what statements write: dates to 'yyyy-MM-ddTHH:mm:ss',
-- money and decimals rounded to their scale, texts longer than char(n) or
-- varchar(n) refused. Descriptive texts compare as the branch server does
-- (COLLATE ES_CI); credentials compare exactly. Data written by the SQL
-- files themselves is not converted: it is written in those forms.

CREATE TABLE Parametros (
    Id_Parametro    varchar(30) COLLATE ES_CI PRIMARY KEY,
    Valor_Num       float,
    Valor_Cad       varchar(255) COLLATE ES_CI
);

CREATE TABLE Terminal (
    ID_Terminal     smallint PRIMARY KEY,
    Nombre_Terminal varchar(50) COLLATE ES_CI,
    Direccion_IP    varchar(50),
    Estado_Terminal char(1) COLLATE ES_CI NOT NULL DEFAULT 'A',
    Reiniciar       bit NOT NULL DEFAULT 0,
    Id_Menu         int  -- the menu its order screen offers
);

CREATE TABLE Funciones (
    ID_Funcion      int PRIMARY KEY,
    Descripcion     varchar(100) COLLATE ES_CI,
    Estado          int NOT NULL DEFAULT 1
);

CREATE TABLE FuncionesXTerminal (
    ID_Terminal     smallint NOT NULL,
    ID_Funcion      int NOT NULL,
    PRIMARY KEY (ID_Terminal, ID_Funcion)
);

CREATE TABLE Empleado (
    ID_Empleado      int PRIMARY KEY,
    Usuario          varchar(20) COLLATE ES_CI NOT NULL,
    Nombre_Empleado  varchar(50) COLLATE ES_CI NOT NULL DEFAULT '',
    Apellido_Paterno varchar(50) COLLATE ES_CI DEFAULT '',
    Apellido_Materno varchar(50) COLLATE ES_CI DEFAULT '',
    Num_Tarjeta      varchar(255),
    Contraseña       varchar(255),
    ID_Terminal      smallint NOT NULL DEFAULT 0,
    Firmado          bit NOT NULL DEFAULT 0,
    Admin_Usuarios   bit NOT NULL DEFAULT 0
);

CREATE TABLE Comanda (
    ID_Comanda      int NOT NULL,
    Control         smallint NOT NULL,
    Num_Mesa        smallint NOT NULL DEFAULT 0,
    Tipo            char(1) COLLATE ES_CI NOT NULL DEFAULT 'N',
    ID_Empleado     int NOT NULL DEFAULT 0,
    EnUsoPor        int NOT NULL DEFAULT 0,
    Abierta         bit NOT NULL DEFAULT 1,
    Fecha_apertura  datetime DEFAULT (strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime')),
    Fecha_Cierre    datetime,
    CantHuespedes   smallint NOT NULL DEFAULT 0,
    fecha_trabajo   char(8),
    Num_Anexo       int,
    PRIMARY KEY (ID_Comanda, Control)
);

CREATE TABLE Cuenta (
    ID_Comanda        int NOT NULL,
    Control           smallint NOT NULL,
    Num_Cuenta        smallint NOT NULL,
    Pagada            bit NOT NULL DEFAULT 0,
    Num_Impresiones   int NOT NULL DEFAULT 0,
    Total             money NOT NULL DEFAULT 0,
    Num_Tiempo        int NOT NULL DEFAULT 0,
    Ultimo_Tiempo     int NOT NULL DEFAULT 0,
    Facturada         bit NOT NULL DEFAULT 0,
    CveCliente        bigint NOT NULL DEFAULT 0,  -- card customers' keys have 15 digits
    cfdi_sincronizado int,
    cfdi_codigo_unico varchar(50),  -- the electronic invoice's code; empty until invoiced
    cfdi_formapago    varchar(500),  -- the tax form of payment, with the payments' references, written at closing
    SATMetodosDePago  varchar(50),   -- the tax payment-method code of the largest payment, '99' for none
    PRIMARY KEY (ID_Comanda, Control, Num_Cuenta)
);

-- Every DELETE run through the statement routines, exactly as it ran.
CREATE TABLE Transacciones (
    ID_Transaccion  INTEGER PRIMARY KEY AUTOINCREMENT,
    Transaccion     text NOT NULL,
    Fecha           datetime NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime'))
);

-- Audited actions of the employees.
CREATE TABLE Bitacora (
    ID_Bitacora     INTEGER PRIMARY KEY AUTOINCREMENT,
    FechaHora       datetime,
    ID_Empleado     int,
    Texto           varchar(255) COLLATE ES_CI
);
