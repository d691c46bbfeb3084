#pragma once

// Merging and splitting the accounts of an order. Each runs in one
// transaction, only while the order is open and free or the signed-in
// employee's (checked in it, before its first write): it is made whole or
// not at all, and a failure or a refusal is told once.

#include "core/ClaveCuenta.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// Merges account `b` of the order into account `a`: b's payments and lines,
// cancelled ones included, move to a; a stays paid only when both were; b's
// row is deleted (journalled) and a's total recomputed.
bool UnirCuentas(const ClaveCuenta& clave, qint16 a, qint16 b);

// A line of an account, as the split lists it.
struct LineaDeCuenta {
    qint32 folio;    // ID_ProductosXCuenta
    QString nombre;  // Nombre_Cuenta
};

// Moves `lineas` of the order into a new account (Nueva_Cuenta), each package
// line with its articles, with an audit row for the split and one for each
// line, then totals every account of the order again from its live lines
// (an account left without any at 0). An order with any payment is refused
// ("Imposible dividir cuentas que contengan pagos!"). Gives the new
// account's number.
std::optional<qint16> DividirCuenta(const ClaveCuenta& clave, const QList<LineaDeCuenta>& lineas);
