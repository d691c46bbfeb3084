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
    CveCliente    int PRIMARY KEY,
    NombreCliente varchar(50) COLLATE ES_CI,
    ApPaterno     varchar(50) COLLATE ES_CI,
    ApMaterno     varchar(50) COLLATE ES_CI,
    NuevoSaldoP   float,  -- loyalty points
    NuevoSaldo    money   -- loyalty pesos
);
