#pragma once

// Recording a customer from the customer screen: a new row under the next
// key, or the corrections of a row already there.

#include <QString>

// The typed surnames in their two columns: without leading spaces, the
// first up to and including the first space, the second the rest.
struct Apellidos {
    QString paterno;
    QString materno;
    bool operator==(const Apellidos&) const = default;
};
Apellidos SepararApellidos(const QString& tecleados);

// What the customer screen's boxes hold.
struct FichaCliente {
    QString nombre, apellidos, cumple, dir1, dir2, dir3, cp, rfc, razon, tel;
};

// Inserts the customer under the highest screen key plus one (1 in an
// empty table) with the card number as text, type 2 and active, and reads
// the key back in the same transaction: that key, or 0 when nothing was
// recorded (the failure already reported).
double InsertarCliente(const FichaCliente& ficha, double numTarjeta);

// Writes the boxes (the name without leading spaces) into the row of that
// key and card number (a row without one counts as card 0) and makes it
// active; false when the statement failed or no such row was there.
bool ActualizarCliente(const FichaCliente& ficha, double clave, double numTarjeta);
