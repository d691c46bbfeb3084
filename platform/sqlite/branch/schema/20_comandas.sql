-- The lines of the accounts with their taxes and modifiers, as the account
-- totals read them. A line is live while ID_Tipo_Anulacion is NULL.

CREATE TABLE ProductosXCuenta (
    ID_ProductosXCuenta int NOT NULL PRIMARY KEY,
    ID_Comanda          int NOT NULL,
    Control             smallint NOT NULL,
    Num_Cuenta          smallint NOT NULL,
    ID_Producto         int NOT NULL,
    Nombre_Cuenta       varchar(20) COLLATE ES_CI,
    Precio_Venta        money NOT NULL DEFAULT 0,  -- without taxes
    ID_Tipo_Anulacion   int
);
CREATE INDEX ProductosXCuenta_Cuenta ON ProductosXCuenta (ID_Comanda, Control, Num_Cuenta);

-- The taxes of a line, one row each.
CREATE TABLE ImpuestosXCuenta (
    ID_ProductosXCuenta    int NOT NULL,
    Monto_ImpuestosXCuenta money
);
CREATE INDEX ImpuestosXCuenta_Linea ON ImpuestosXCuenta (ID_ProductosXCuenta);

-- The modifiers of a line; a modifier's price holds its taxes.
CREATE TABLE Modificador (
    ID_ProductosXCuenta int NOT NULL,
    ID_Tipo_Modificador int NOT NULL,
    Precio_Modificador  money NOT NULL DEFAULT 0
);
CREATE INDEX Modificador_Linea ON Modificador (ID_ProductosXCuenta);

-- The taxes of each line, 0 for a line without any.
CREATE VIEW Vw_TotalesImpuestos AS
SELECT p.ID_ProductosXCuenta,
       IFNULL((SELECT SUM(i.Monto_ImpuestosXCuenta) FROM ImpuestosXCuenta i
               WHERE i.ID_ProductosXCuenta = p.ID_ProductosXCuenta), 0) AS Impuesto
FROM ProductosXCuenta p;
