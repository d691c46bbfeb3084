-- The products as the order screen adds them: each menu's price of a
-- product with its name on the bill and its printer group, the sum of its
-- tax rates, and the products a barcode reader can find. None of them has
-- Nombre_Boton, Nombre_Completo, Estado or Nombre_SubMenu, which the product
-- search joins with them.

-- A product's taxes, as one fraction (0.16 for 16 %).
CREATE VIEW Vw_PorcentajeXProducto AS
SELECT x.ID_Producto AS Id_Producto,
       SUM(i.Porcentaje) AS Porcentaje
FROM ImpuestosXProducto x
JOIN Impuesto i ON i.ID_Impuesto = x.ID_Impuesto
GROUP BY x.ID_Producto;

-- One row per product and menu. Precio_Producto holds the taxes, Precio is
-- that price without them; the button name's line break ("\n") is a blank
-- on the bill.
CREATE VIEW Vw_ImpuestosXProducto AS
SELECT m.ID_Producto,
       m.Id_Menu,
       REPLACE(REPLACE(p.Nombre_Boton, '\n', ' '), '\N', ' ') AS Nombre_Cuenta,
       p.ID_Grupo_Impresoras,
       m.Abierto,
       m.Precio_Producto,
       ROUND(m.Precio_Producto / (1 + IFNULL((SELECT SUM(i.Porcentaje)
                                              FROM ImpuestosXProducto x
                                              JOIN Impuesto i ON i.ID_Impuesto = x.ID_Impuesto
                                              WHERE x.ID_Producto = m.ID_Producto), 0)), 4) AS Precio
FROM ProductosXMenu m
JOIN Producto p ON p.ID_Producto = m.ID_Producto;

-- The products on sale that carry a barcode.
CREATE VIEW Vw_ListaProductos AS
SELECT codigo_barras,
       ID_Producto AS Id_Producto
FROM Producto
WHERE Estado = 'A' AND codigo_barras IS NOT NULL AND codigo_barras <> '';
