#pragma once

// What the branch database says of a product as the order screen adds it:
// its stock, its row in the terminal's menu, its tax rate and whether its
// modifiers open by themselves.

#include <QString>
#include <QtGlobal>

#include <optional>

// A product's row in a terminal's menu (Vw_ImpuestosXProducto).
struct ProductoDelMenu {
    QString nombre;                 // Nombre_Cuenta, its name on the bill
    QString grupo;                  // ID_Grupo_Impresoras; empty without one
    bool abierto = false;           // its price is asked when it is ordered
    double precioConImpuestos = 0;  // Precio_Producto
    double precioNeto = 0;          // Precio: without taxes, four decimals
};

// The product in the menu of `terminal`; nullopt when that menu lacks it.
// Throws FallaComanda when the menu cannot be read.
std::optional<ProductoDelMenu> ProductoEnMenu(qint32 producto, qint16 terminal);

// Existencia is 0. A product without a stock value (no row, NULL) is not sold out.
bool ProductoAgotado(qint32 producto);

// The sum of the product's tax rates as a fraction; 0 without taxes.
double PorcentajeDeImpuestos(qint32 producto);

// The product's modifier group opens the modifier panel by itself (Fluir_Automatico).
bool ModificadoresAutomaticos(qint32 producto);
