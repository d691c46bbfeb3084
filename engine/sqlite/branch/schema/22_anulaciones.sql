-- Why lines are cancelled (ProductosXCuenta.ID_Tipo_Anulacion): a reason
-- whose Regresa_Existencia is not 0 gives the cancelled unit back to a
-- product with limited stock.
CREATE TABLE Tipos_Anulacion (
    ID_Tipo_Anulacion      int NOT NULL PRIMARY KEY,
    Nombre_Tipos_Anulacion varchar(50) COLLATE ES_CI NOT NULL,
    Regresa_Existencia     bit NOT NULL DEFAULT 1
);

-- An order number shared by several controls prints with its annex number:
-- never two alike among the rows that have one (filtered, as the branch
-- server's unique index allows a single NULL).
CREATE UNIQUE INDEX Comanda_Anexo ON Comanda (ID_Comanda, Num_Anexo) WHERE Num_Anexo IS NOT NULL;
