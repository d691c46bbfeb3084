-- The company that runs the branch, whose data heads the bills and reports
-- (parameter CVEEMPRESA names its row), and the customers of the accounts
-- with their loyalty balances.

CREATE TABLE Empresas (
    CveEmpresa   int PRIMARY KEY,
    RazonSocial  varchar(100) COLLATE ES_CI,
    Calle        varchar(100) COLLATE ES_CI,
    Colonia      varchar(100) COLLATE ES_CI,
    DelMunicipio varchar(100) COLLATE ES_CI,
    Estado       varchar(100) COLLATE ES_CI,
    CP           varchar(10),
    RFC          varchar(20),
    Telefono1    varchar(30)
);

CREATE TABLE Clientes (
    CveCliente      bigint PRIMARY KEY,  -- card customers: their 15-digit card number
    NombreCliente   varchar(50) COLLATE ES_CI,
    ApPaterno       varchar(50) COLLATE ES_CI,  -- with the space that followed it when typed
    ApMaterno       varchar(50) COLLATE ES_CI,
    FechaNacimiento varchar(20) COLLATE ES_CI,  -- as typed, empty allowed
    DirCalle        varchar(100) COLLATE ES_CI,
    DirCol          varchar(100) COLLATE ES_CI,
    DirDelMun       varchar(100) COLLATE ES_CI,
    DirCP           varchar(5) COLLATE ES_CI,
    RFC             varchar(20) COLLATE ES_CI,
    Razon           varchar(100) COLLATE ES_CI,
    Tel             varchar(30) COLLATE ES_CI,
    Numtarjeta      varchar(20) COLLATE ES_CI,  -- loyalty card number; '0' for none
    IdTipoCliente   int,
    Activo          int,
    SaldoAnteriorP  int,    -- loyalty balances when last recorded
    SaldoAnterior   money,
    NuevoSaldoP     float,  -- loyalty points
    NuevoSaldo      money   -- loyalty pesos
);
