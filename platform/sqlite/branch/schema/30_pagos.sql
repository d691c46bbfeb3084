-- The payments recorded on the accounts.

CREATE TABLE Pago (
    ID_Comanda  int NOT NULL,
    Control     smallint NOT NULL,
    Num_Cuenta  smallint NOT NULL,
    ID_Empleado smallint,
    Monto_Pago  money NOT NULL DEFAULT 0
);
CREATE INDEX Pago_Cuenta ON Pago (ID_Comanda, Control, Num_Cuenta);
