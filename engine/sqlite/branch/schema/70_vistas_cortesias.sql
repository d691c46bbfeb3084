-- The live lines of the accounts as the courtesy screen lists them: Precio,
-- what the line still adds to its account (Vw_TotalesImpuestos, never below
-- 0) less its modifiers, which the screen adds back, and the price of sale
-- without them.

CREATE VIEW Vw_Comanda_cortesias AS
SELECT p.ID_Comanda,
       p.Control,
       p.Num_Cuenta,
       p.ID_Producto,
       p.Nombre_Cuenta,
       t.Precio_Venta + t.Impuesto - IFNULL((SELECT SUM(m.Precio_Modificador) FROM Modificador m
                                             WHERE m.ID_ProductosXCuenta = p.ID_ProductosXCuenta), 0) AS Precio,
       p.ID_ProductosXCuenta,
       p.Precio_Neto AS Precio_Venta
FROM ProductosXCuenta p
JOIN Vw_TotalesImpuestos t ON t.ID_ProductosXCuenta = p.ID_ProductosXCuenta
WHERE p.ID_Tipo_Anulacion IS NULL;

-- One row per live line with what it adds to its account: the price with its
-- taxes and modifiers less its courtesies, never below 0, so that the sum
-- over an account equals its total.
CREATE VIEW vw_productosticket AS
SELECT t.Precio_Venta + t.Impuesto AS precio,
       p.ID_Comanda AS id_comanda,
       p.Control,
       p.Num_Cuenta AS num_cuenta
FROM ProductosXCuenta p
JOIN Vw_TotalesImpuestos t ON t.ID_ProductosXCuenta = p.ID_ProductosXCuenta;
