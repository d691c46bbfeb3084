-- The menu: products, the submenus that offer them on each terminal's menu,
-- their prices and taxes, modifiers, printer groups, packages and gifts.
-- Names the statements join without their table stay in one table: Producto
-- has no Fluir_Automatico, Grupo_Modificadores no ID_Producto; Numero is
-- only in Secciones_Paquete.

-- A package is a product whose lines carry its articles
-- (ProductosXCuenta.ID_Paquete). Existencia: -1 without limit, 0 sold out,
-- otherwise what is left. Estado 'A' is a product on sale.
CREATE TABLE Producto (
    ID_Producto  int NOT NULL PRIMARY KEY,
    Nombre_Boton varchar(30) COLLATE ES_CI NOT NULL,
    Paquete      bit NOT NULL DEFAULT 0,
    Nombre_Completo        varchar(100) COLLATE ES_CI,
    codigo_barras          varchar(30),
    Existencia             int NOT NULL DEFAULT -1,
    Estado                 char(1) COLLATE ES_CI NOT NULL DEFAULT 'A',
    ID_Grupo_Modificadores int,
    ID_Grupo_Impresoras    int,
    ID_Categoria           int  -- its sales category; NULL for none
);
CREATE INDEX Producto_Codigo ON Producto (codigo_barras);

-- The categories the sales reports sum products by.
CREATE TABLE Categoria (
    ID_Categoria     int NOT NULL PRIMARY KEY,
    Nombre_Categoria varchar(30) COLLATE ES_CI NOT NULL
);

-- A terminal's menu (Terminal.Id_Menu) is a list of submenus; a fixed
-- submenu also has its button on the order screen's fixed bar.
CREATE TABLE Menu (
    Id_Menu     int NOT NULL PRIMARY KEY,
    Nombre_Menu varchar(30) COLLATE ES_CI NOT NULL
);

CREATE TABLE SubMenu (
    ID_SubMenu     int NOT NULL PRIMARY KEY,
    Nombre_SubMenu varchar(30) COLLATE ES_CI NOT NULL,
    Orden          int NOT NULL DEFAULT 0,
    Submenu_Fijo   bit NOT NULL DEFAULT 0
);

CREATE TABLE SubmenuxMenu (
    Id_Menu    int NOT NULL,
    id_submenu int NOT NULL,
    PRIMARY KEY (Id_Menu, id_submenu)
);

CREATE TABLE productosxsubmenu (
    id_producto int NOT NULL,
    id_submenu  int NOT NULL,
    PRIMARY KEY (id_submenu, id_producto)
);

-- Each menu's price of a product, taxes included; Abierto asks the price
-- when the product is ordered.
CREATE TABLE ProductosXMenu (
    Id_Menu         int NOT NULL,
    ID_Producto     int NOT NULL,
    Precio_Producto money NOT NULL DEFAULT 0,
    Abierto         bit NOT NULL DEFAULT 0,
    PRIMARY KEY (Id_Menu, ID_Producto)
);

-- The taxes and the rate (a fraction) of each one a product bears.
CREATE TABLE Impuesto (
    ID_Impuesto     int NOT NULL PRIMARY KEY,
    Nombre_Impuesto varchar(30) COLLATE ES_CI NOT NULL,
    Porcentaje      float NOT NULL DEFAULT 0
);

CREATE TABLE ImpuestosXProducto (
    ID_Producto int NOT NULL,
    ID_Impuesto int NOT NULL,
    PRIMARY KEY (ID_Producto, ID_Impuesto)
);

-- Modifiers: the kinds (a price with taxes; 'A' active), gathered in groups
-- that products point to. A group or a kind that flows opens by itself when
-- its product is ordered.
CREATE TABLE Grupo_Modificadores (
    ID_Grupo_Modificadores     int NOT NULL PRIMARY KEY,
    Nombre_Grupo_Modificadores varchar(30) COLLATE ES_CI NOT NULL,
    Grupo_Mod_Activo           bit NOT NULL DEFAULT 1,
    Fluir_Automatico           bit NOT NULL DEFAULT 0
);

CREATE TABLE Tipo_Modificador (
    ID_Tipo_Modificador     int NOT NULL PRIMARY KEY,
    Nombre_Tipo_Modificador varchar(30) COLLATE ES_CI NOT NULL,
    Precio_Tipo_Modificador money NOT NULL DEFAULT 0,
    Fluir_automatico        bit NOT NULL DEFAULT 0,
    Estado_Modificador      char(1) COLLATE ES_CI NOT NULL DEFAULT 'A'
);

CREATE TABLE TiposXGrupo_Modificadores (
    ID_Grupo_Modificadores int NOT NULL,
    ID_Tipo_Modificador    int NOT NULL,
    PRIMARY KEY (ID_Grupo_Modificadores, ID_Tipo_Modificador)
);

-- Printer groups: a product's lines print on every printer of its group.
CREATE TABLE Grupo_Impresoras (
    ID_Grupo_Impresoras     int NOT NULL PRIMARY KEY,
    Nombre_Grupo_Impresoras varchar(30) COLLATE ES_CI NOT NULL
);

CREATE TABLE ImpresorasXGrupo (
    ID_Grupo_Impresoras int NOT NULL,
    ID_Impresora        int NOT NULL,
    PRIMARY KEY (ID_Grupo_Impresoras, ID_Impresora)
);

-- A package's sections, each taking Numero articles from its products.
CREATE TABLE Secciones_Paquete (
    ID_Seccion_Paquete int NOT NULL PRIMARY KEY,
    ID_Producto        int NOT NULL,  -- the package
    Nombre_Seccion     varchar(30) COLLATE ES_CI NOT NULL,
    Numero             int NOT NULL DEFAULT 1
);

CREATE TABLE ProductosXSeccion (
    ID_Seccion_Paquete int NOT NULL,
    ID_Producto        int NOT NULL,  -- an article
    PRIMARY KEY (ID_Seccion_Paquete, ID_Producto)
);

-- Gift promotions and the products each one gives.
CREATE TABLE promocion (
    id_promocion int NOT NULL PRIMARY KEY,
    nombre       varchar(50) COLLATE ES_CI NOT NULL
);

CREATE TABLE ProductosxPromocion (
    id_promocion int NOT NULL,
    id_producto  int NOT NULL,
    PRIMARY KEY (id_promocion, id_producto)
);

-- Each terminal's submenus, by their order in its menu.
CREATE VIEW Vw_SubMenu_Default AS
SELECT t.ID_Terminal AS Id_Terminal,
       s.ID_SubMenu AS Id_submenu,
       s.Orden AS orden
FROM Terminal t
JOIN SubmenuxMenu x ON x.Id_Menu = t.Id_Menu
JOIN SubMenu s ON s.ID_SubMenu = x.id_submenu;
