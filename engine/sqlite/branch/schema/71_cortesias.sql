-- The courtesies given on order lines, their types, and what the bills read
-- of them. Tipo_Cortesia is the kind: 'P', 'E', 'F', 'A' (an amount charged
-- to the account's customer), 'V' (a loyalty redemption). A courtesy is in
-- force while its row is in Cortesia; cancelling one moves it to
-- CortesiaAnulada.

CREATE TABLE Tipo_Cortesia (
    ID_Tipo_Cortesia     int PRIMARY KEY,
    Tipo_Cortesia        char(1),
    Sel_Articulo         bit NOT NULL DEFAULT 0,
    Nombre_Tipo_Cortesia varchar(50) COLLATE ES_CI,
    Porcentaje           decimal(5, 2) NOT NULL DEFAULT 0,  -- of the line's charge, when no amount is given
    Activo               bit NOT NULL DEFAULT 1             -- offered on the courtesy screen
);

-- The products on which a type with Sel_Articulo may be given.
CREATE TABLE ProductoXTipo_Cortesia (
    ID_Tipo_Cortesia int NOT NULL,
    Id_Producto      int NOT NULL,
    PRIMARY KEY (ID_Tipo_Cortesia, Id_Producto)
);

CREATE TABLE Cortesia (
    ID_Cortesia         INTEGER PRIMARY KEY AUTOINCREMENT,
    ID_ProductosXCuenta int NOT NULL,
    ID_Tipo_Cortesia    int NOT NULL,
    Motivo              varchar(255) COLLATE ES_CI,
    ID_Empleado         int,
    Monto               money NOT NULL DEFAULT 0,  -- taken off the line's charge, taxes included
    CveCliente          bigint NOT NULL DEFAULT 0,  -- a card customer's key has 15 digits
    FechaHora           datetime
);
CREATE INDEX Cortesia_Linea ON Cortesia (ID_ProductosXCuenta);

-- The courtesies cancelled, with who cancelled them and when.
CREATE TABLE CortesiaAnulada (
    ID_Cortesia         int NOT NULL PRIMARY KEY,
    ID_ProductosXCuenta int NOT NULL,
    ID_Tipo_Cortesia    int NOT NULL,
    Motivo              varchar(255) COLLATE ES_CI,
    ID_Empleado         int,
    Monto               money NOT NULL DEFAULT 0,
    CveCliente          bigint NOT NULL DEFAULT 0,
    FechaHora           datetime,
    ID_Empleado_Anulacion int NOT NULL,
    FechaHora_Anulacion datetime NOT NULL
);

-- The types the courtesy screen offers.
CREATE VIEW Vw_Cortesias_Activas AS
SELECT ID_Tipo_Cortesia,
       Nombre_Tipo_Cortesia,
       Tipo_Cortesia,
       Sel_Articulo
FROM Tipo_Cortesia
WHERE Activo = 1;

-- The courtesies in force on live lines of open orders, by table and time,
-- as the cancelling screen lists them; Anular_Cortesia takes columns 8, 2,
-- 9 and 7, in that order.
CREATE VIEW Vw_Anular_Cortesias AS
SELECT k.Num_Mesa AS Mesa,
       p.ID_Comanda AS Folio,
       p.Nombre_Cuenta AS Producto,
       t.Nombre_Tipo_Cortesia AS Cortesia,
       c.Monto,
       c.Motivo AS Razon,
       p.Num_Cuenta AS Cuenta,
       c.ID_Cortesia,
       p.Control
FROM Cortesia c
JOIN ProductosXCuenta p ON p.ID_ProductosXCuenta = c.ID_ProductosXCuenta
JOIN Comanda k ON k.ID_Comanda = p.ID_Comanda AND k.Control = p.Control
LEFT JOIN Tipo_Cortesia t ON t.ID_Tipo_Cortesia = c.ID_Tipo_Cortesia
WHERE p.ID_Tipo_Anulacion IS NULL AND k.Abierta = 1 AND k.Fecha_Cierre IS NULL
ORDER BY k.Num_Mesa, c.FechaHora, c.ID_Cortesia;

-- The work date's courtesies in force on live lines, by type.
CREATE VIEW Vw_Cortesias_Totales AS
SELECT t.Nombre_Tipo_Cortesia,
       SUM(c.Monto) AS SumaDeMonto
FROM Cortesia c
JOIN ProductosXCuenta p ON p.ID_ProductosXCuenta = c.ID_ProductosXCuenta
JOIN Comanda k ON k.ID_Comanda = p.ID_Comanda AND k.Control = p.Control
JOIN Tipo_Cortesia t ON t.ID_Tipo_Cortesia = c.ID_Tipo_Cortesia
WHERE p.ID_Tipo_Anulacion IS NULL
  AND k.fecha_trabajo = (SELECT Valor_Cad FROM Parametros WHERE Id_Parametro = 'FECHA_TRABAJO')
GROUP BY t.ID_Tipo_Cortesia, t.Nombre_Tipo_Cortesia;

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
