-- The courtesies given on order lines, their types, and what the bills read
-- of them. Tipo_Cortesia is the kind: 'P', 'E', 'F', 'A' (an amount charged
-- to the account's customer), 'V' (a loyalty redemption).

CREATE TABLE Tipo_Cortesia (
    ID_Tipo_Cortesia     int PRIMARY KEY,
    Tipo_Cortesia        char(1),
    Sel_Articulo         bit NOT NULL DEFAULT 0,
    Nombre_Tipo_Cortesia varchar(50) COLLATE ES_CI
);

CREATE TABLE Cortesia (
    ID_Cortesia         INTEGER PRIMARY KEY AUTOINCREMENT,
    ID_ProductosXCuenta int NOT NULL,
    ID_Tipo_Cortesia    int NOT NULL,
    Motivo              varchar(255) COLLATE ES_CI,
    ID_Empleado         int,
    Monto               money NOT NULL DEFAULT 0,  -- taken off the line's charge, taxes included
    CveCliente          int NOT NULL DEFAULT 0
);
CREATE INDEX Cortesia_Linea ON Cortesia (ID_ProductosXCuenta);

-- The discounts of each account: its courtesies on live lines, one row per type.
CREATE VIEW vw_descuentosxcuenta AS
SELECT p.ID_Comanda AS id_comanda,
       p.Control,
       p.Num_Cuenta AS Num_cuenta,
       t.Nombre_Tipo_Cortesia,
       SUM(c.Monto) AS Monto
FROM Cortesia c
JOIN ProductosXCuenta p ON p.ID_ProductosXCuenta = c.ID_ProductosXCuenta
JOIN Tipo_Cortesia t ON t.ID_Tipo_Cortesia = c.ID_Tipo_Cortesia
WHERE p.ID_Tipo_Anulacion IS NULL
GROUP BY p.ID_Comanda, p.Control, p.Num_Cuenta, t.ID_Tipo_Cortesia, t.Nombre_Tipo_Cortesia;

-- What each account charges to its customers' accounts: the courtesies of
-- kind 'A' on live lines, with the customer's name.
CREATE VIEW vw_reportecortesiasespeciales AS
SELECT p.ID_Comanda AS Id_Comanda,
       p.Control,
       p.Num_Cuenta,
       IFNULL(k.NombreCliente, '') || ' ' || IFNULL(k.ApPaterno, '') || ' ' || IFNULL(k.ApMaterno, '')
           AS nombrecliente,
       t.Nombre_Tipo_Cortesia AS nombre_tipo_cortesia,
       c.Monto AS total
FROM Cortesia c
JOIN ProductosXCuenta p ON p.ID_ProductosXCuenta = c.ID_ProductosXCuenta
JOIN Tipo_Cortesia t ON t.ID_Tipo_Cortesia = c.ID_Tipo_Cortesia
JOIN Clientes k ON k.CveCliente = c.CveCliente
WHERE p.ID_Tipo_Anulacion IS NULL AND t.Tipo_Cortesia = 'A'
ORDER BY c.ID_Cortesia;
