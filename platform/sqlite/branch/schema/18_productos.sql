-- The products of the menu. A package is a product whose lines carry its
-- articles (ProductosXCuenta.ID_Paquete).

CREATE TABLE Producto (
    ID_Producto  int NOT NULL PRIMARY KEY,
    Nombre_Boton varchar(30) COLLATE ES_CI NOT NULL,
    Paquete      bit NOT NULL DEFAULT 0
);
