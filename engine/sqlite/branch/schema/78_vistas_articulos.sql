-- What the stock and cancelled-items screens list, by column position.
--
-- Vw_Existencias: each product on sale, its name as the bill shows it (the
-- button's line break "\n" a blank), its stock (-1 no limit, 0 sold out),
-- its menu section (the lowest section that lists it; NULL in none) and its
-- key.
CREATE VIEW Vw_Existencias AS
SELECT REPLACE(REPLACE(p.Nombre_Boton, '\n', ' '), '\N', ' ') COLLATE ES_CI AS Nombre_Cuenta,
       p.Existencia,
       (SELECT MIN(x.id_submenu) FROM productosxsubmenu x
        JOIN SubMenu s ON s.ID_SubMenu = x.id_submenu
        WHERE x.id_producto = p.ID_Producto) AS Id_Categoria,
       p.ID_Producto AS Id_Producto
FROM Producto p
WHERE p.Estado = 'A';

-- Vw_Anulaciones: the cancelled lines of the work date's orders, newest
-- first: the item, the reason, the manager who cancelled it (his full name,
-- a missing part empty; empty without a manager), the time as the
-- cancellation ticket prints it ("dd/mm/yyyy hh:mm"), the table number, and
-- the order's folio and control.
CREATE VIEW Vw_Anulaciones AS
SELECT p.Nombre_Cuenta,
       t.Nombre_Tipos_Anulacion,
       CASE WHEN g.ID_Empleado IS NULL THEN ''
            ELSE IFNULL(g.Nombre_Empleado, '') || ' ' || IFNULL(g.Apellido_Paterno, '') || ' '
                 || IFNULL(g.Apellido_Materno, '') END AS Gerente,
       strftime('%d/%m/%Y %H:%M', p.Hora_Anulacion) AS Hora_Anulacion,
       c.Num_Mesa,
       p.ID_Comanda,
       p.Control
FROM ProductosXCuenta p
JOIN Comanda c ON c.ID_Comanda = p.ID_Comanda AND c.Control = p.Control
LEFT JOIN Tipos_Anulacion t ON t.ID_Tipo_Anulacion = p.ID_Tipo_Anulacion
LEFT JOIN Empleado g ON g.ID_Empleado = p.Empleado_Anulacion
WHERE p.ID_Tipo_Anulacion IS NOT NULL
  AND c.fecha_trabajo = (SELECT Valor_Cad FROM Parametros WHERE Id_Parametro = 'FECHA_TRABAJO')
ORDER BY p.Hora_Anulacion DESC, p.ID_ProductosXCuenta DESC;
