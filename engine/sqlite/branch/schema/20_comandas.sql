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
    Nombre_Cuenta       varchar(30) COLLATE ES_CI,
    Precio_Neto         money NOT NULL DEFAULT 0,  -- without taxes
    ID_Tipo_Anulacion   int,
    ID_Paquete          int,  -- the package line's folio; the package line's own for itself
    Tipo_Linea          varchar(2) COLLATE ES_CI NOT NULL DEFAULT 'P',  -- P, PM, PP or PA
    Comentario          varchar(2000) COLLATE ES_CI,  -- notes, separated by <N>
    ID_Seccion          int,  -- the package section of an article
    Grupo_Impresoras    int,  -- printer group; -1 or 0 for none
    Tiempo_requerido    int NOT NULL DEFAULT 1,  -- the course
    Preparado           bit NOT NULL DEFAULT 0,  -- sent to the kitchen
    Hora_Preparacion    datetime,
    Empleado_Anulacion  int,
    Hora_Anulacion      datetime
);
CREATE INDEX ProductosXCuenta_Cuenta ON ProductosXCuenta (ID_Comanda, Control, Num_Cuenta);
CREATE INDEX ProductosXCuenta_Paquete ON ProductosXCuenta (ID_Paquete) WHERE ID_Paquete IS NOT NULL;

-- The taxes of a line, one row each.
CREATE TABLE ImpuestosXCuenta (
    ID_ProductosXCuenta    int NOT NULL,
    Monto_ImpuestosXCuenta money,
    ID_Impuesto            int
);
CREATE INDEX ImpuestosXCuenta_Linea ON ImpuestosXCuenta (ID_ProductosXCuenta);

-- The modifiers of a line, in the order they were added (ID_Modificador); a
-- modifier's price holds its taxes.
CREATE TABLE Modificador (
    ID_ProductosXCuenta  int NOT NULL,
    ID_Tipo_Modificador  int NOT NULL,
    Precio_Modificador   money NOT NULL DEFAULT 0,
    Impuesto_Modificador money NOT NULL DEFAULT 0,
    Imprimir_Modificador bit NOT NULL DEFAULT 1,
    Texto_Modificador    varchar(50) COLLATE ES_CI,
    Grupo_Impresion      int,  -- the printer group it prints on
    ID_Modificador       INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX Modificador_Linea ON Modificador (ID_ProductosXCuenta);

-- What each live line adds to its account, Precio_Venta + Impuesto: its
-- price with the prices of its modifiers (which hold their own taxes) and
-- its taxes (0 without any), less its courtesies (Cortesia, 71_cortesias.sql,
-- whose amounts hold taxes), never below 0. Precio_Venta takes the
-- courtesies off; Impuesto stays the line's taxes. Without the order's
-- columns: statements join it with ProductosXCuenta and name those
-- unqualified.
CREATE VIEW Vw_TotalesImpuestos AS
SELECT l.ID_ProductosXCuenta,
       MAX(l.Lista - l.Cortesias, -l.Impuesto) AS Precio_Venta,
       l.Impuesto
FROM (SELECT p.ID_ProductosXCuenta,
             p.Precio_Neto + IFNULL((SELECT SUM(m.Precio_Modificador) FROM Modificador m
                                     WHERE m.ID_ProductosXCuenta = p.ID_ProductosXCuenta), 0) AS Lista,
             IFNULL((SELECT SUM(i.Monto_ImpuestosXCuenta) FROM ImpuestosXCuenta i
                     WHERE i.ID_ProductosXCuenta = p.ID_ProductosXCuenta), 0) AS Impuesto,
             IFNULL((SELECT SUM(c.Monto) FROM Cortesia c
                     WHERE c.ID_ProductosXCuenta = p.ID_ProductosXCuenta), 0) AS Cortesias
      FROM ProductosXCuenta p
      WHERE p.ID_Tipo_Anulacion IS NULL) l;

-- How many articles of each section a package line has ordered.
CREATE TABLE Control_Paquetes (
    ID_ProductosXCuenta int NOT NULL,  -- the package line
    ID_Seccion_Paquete  int NOT NULL,
    Ordenados           int NOT NULL DEFAULT 1,
    PRIMARY KEY (ID_ProductosXCuenta, ID_Seccion_Paquete)
);

-- The live lines of the accounts as the order screen shows them: one row for
-- a line without modifiers, one row per modifier (in Orden) otherwise. Precio
-- is the line's price with its taxes; a package's article shows its package
-- line's course and preparation time, so that it sorts under its package.
CREATE VIEW Vw_Comanda AS
SELECT p.ID_Comanda,
       p.Control,
       p.Num_Cuenta,
       p.ID_ProductosXCuenta,
       IFNULL(k.Tiempo_requerido, p.Tiempo_requerido) AS Tiempo_requerido,
       p.Precio_Neto + IFNULL((SELECT SUM(i.Monto_ImpuestosXCuenta) FROM ImpuestosXCuenta i
                               WHERE i.ID_ProductosXCuenta = p.ID_ProductosXCuenta), 0) AS Precio,
       CASE WHEN k.ID_ProductosXCuenta IS NULL THEN p.Hora_Preparacion ELSE k.Hora_Preparacion END
           AS Hora_Preparacion,
       p.ID_Producto,
       p.Nombre_Cuenta,
       CASE WHEN p.Grupo_Impresoras IN (-1, 0) THEN NULL ELSE p.Grupo_Impresoras END AS ID_Grupo_Impresoras,
       p.ID_Paquete,
       p.Comentario,
       IFNULL(t.Nombre_Tipo_Modificador, m.Texto_Modificador) AS Nombre_Tipo_Modificador,
       m.ID_Tipo_Modificador,
       m.Precio_Modificador,
       p.Preparado,
       m.ID_Modificador AS Orden
FROM ProductosXCuenta p
LEFT JOIN ProductosXCuenta k ON k.ID_ProductosXCuenta = p.ID_Paquete AND k.ID_ProductosXCuenta <> p.ID_ProductosXCuenta
LEFT JOIN Modificador m ON m.ID_ProductosXCuenta = p.ID_ProductosXCuenta
LEFT JOIN Tipo_Modificador t ON t.ID_Tipo_Modificador = m.ID_Tipo_Modificador
WHERE p.ID_Tipo_Anulacion IS NULL;
