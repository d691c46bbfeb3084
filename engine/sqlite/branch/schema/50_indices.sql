-- What the screens and views look for among a year of orders, found without
-- reading the year: the open orders by table number (the open tables, the
-- next table number, an occupied table, the tables at zero), the orders an
-- employee holds open on a screen (freed at every sign-in and sign-out), and
-- the closed orders of a work date (reopening). Partial where the rows looked
-- for are few among many; the branch server takes the same statements.

CREATE INDEX Comanda_Abiertas ON Comanda (Num_Mesa) WHERE Abierta = 1;
CREATE INDEX Comanda_EnUso ON Comanda (EnUsoPor);
CREATE INDEX Comanda_Cerradas ON Comanda (fecha_trabajo) WHERE Abierta = 0;
