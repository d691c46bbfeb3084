-- The kitchen and bar queue: the jobs the terminals send to the kitchen and
-- bar printers, written in the transaction that saves their lines. The
-- branch's queue program prints each job on its printer (applying the
-- printer's redirection) and marks it printed. Clase: 'O' the new lines of an
-- order, 'C' a cancellation, 'T' a course sent out.
CREATE TABLE Cola_Cocina (
    ID_Trabajo   int NOT NULL PRIMARY KEY,
    ID_Impresora int NOT NULL,
    Clase        char(1) COLLATE ES_CI NOT NULL,
    ID_Comanda   int NOT NULL,
    Mesa         int,
    Usuario      varchar(20) COLLATE ES_CI,  -- the order's waiter
    Huespedes    int,
    FechaHora    datetime NOT NULL,
    Impreso      bit NOT NULL DEFAULT 0
);
CREATE INDEX Cola_Cocina_Pendientes ON Cola_Cocina (Impreso, ID_Trabajo);

-- The texts of a job, in the order they print, with the print markup ("<N>"
-- new line, "<B>" bold, "<H>" large print).
CREATE TABLE Cola_Cocina_Texto (
    ID_Trabajo int NOT NULL,
    Renglon    int NOT NULL,
    Texto      varchar(600) COLLATE ES_CI NOT NULL,
    PRIMARY KEY (ID_Trabajo, Renglon)
);
