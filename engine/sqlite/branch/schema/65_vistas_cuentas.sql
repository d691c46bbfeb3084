-- The live lines of each account by the names of their products, as the
-- account chooser lists them.

CREATE VIEW Vw_SeleccionarCta AS
SELECT pr.Nombre_Boton,
       p.ID_Comanda,
       p.Control,
       p.Num_Cuenta
FROM ProductosXCuenta p
JOIN Producto pr ON pr.ID_Producto = p.ID_Producto
WHERE p.ID_Tipo_Anulacion IS NULL;
