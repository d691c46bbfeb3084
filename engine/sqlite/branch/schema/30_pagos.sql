-- The payments recorded on the accounts.

CREATE TABLE Pago (
    ID_Comanda  int NOT NULL,
    Control     smallint NOT NULL,
    Num_Cuenta  smallint NOT NULL,
    ID_Empleado smallint,
    Monto_Pago  money NOT NULL DEFAULT 0,  -- tip excluded
    ID_Pago     INTEGER PRIMARY KEY AUTOINCREMENT,
    ID_Tipo_Pago int,
    Propina     money NOT NULL DEFAULT 0,
    Referencia  varchar(50),
    comision    float  -- the type's Comision when it was recorded
);
CREATE INDEX Pago_Cuenta ON Pago (ID_Comanda, Control, Num_Cuenta);

-- The ways of paying. Clase: 'E' cash, 'T' card, anything else another way;
-- only types above 0 are offered at the cashier.
CREATE TABLE Tipo_Pago (
    ID_Tipo_Pago     int PRIMARY KEY,
    Nombre_Tipo_Pago varchar(50) COLLATE ES_CI NOT NULL,
    Clase            varchar(5) COLLATE ES_CI,
    Comision         float NOT NULL DEFAULT 0,
    SATMetodoDePago  varchar(10)
);
