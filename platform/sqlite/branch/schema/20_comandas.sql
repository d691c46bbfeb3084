-- The lines of the accounts with their taxes and modifiers, as the account
-- totals read them. A line is live while ID_Tipo_Anulacion is NULL. The
-- statements join these tables with Producto and Vw_TotalesImpuestos and
-- name most columns without their table: a column name stays in one of them.

CREATE TABLE ProductosXCuenta (
    ID_ProductosXCuenta int NOT NULL PRIMARY KEY,
    ID_Comanda          int NOT NULL,
    Control             smallint NOT NULL,
    Num_Cuenta          smallint NOT NULL,
    ID_Producto         int NOT NULL,
    Nombre_Cuenta       varchar(20) COLLATE ES_CI,
    Precio_Neto         money NOT NULL DEFAULT 0,  -- without taxes
    ID_Tipo_Anulacion   int,
    ID_Paquete          int  -- the package line's folio; the package line's own for itself
);
CREATE INDEX ProductosXCuenta_Cuenta ON ProductosXCuenta (ID_Comanda, Control, Num_Cuenta);
CREATE INDEX ProductosXCuenta_Paquete ON ProductosXCuenta (ID_Paquete) WHERE ID_Paquete IS NOT NULL;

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

-- What each live line adds to its account: Precio_Venta, its price with the
-- prices of its modifiers (which hold their own taxes), and Impuesto, its
-- taxes (0 without any). Without the order's columns: statements join it
-- with ProductosXCuenta and name those unqualified.
CREATE VIEW Vw_TotalesImpuestos AS
SELECT p.ID_ProductosXCuenta,
       p.Precio_Neto + IFNULL((SELECT SUM(m.Precio_Modificador) FROM Modificador m
                               WHERE m.ID_ProductosXCuenta = p.ID_ProductosXCuenta), 0) AS Precio_Venta,
       IFNULL((SELECT SUM(i.Monto_ImpuestosXCuenta) FROM ImpuestosXCuenta i
               WHERE i.ID_ProductosXCuenta = p.ID_ProductosXCuenta), 0) AS Impuesto
FROM ProductosXCuenta p
WHERE p.ID_Tipo_Anulacion IS NULL;
