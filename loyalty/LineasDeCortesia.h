#pragma once

// The lines of an account as the courtesy screen reads them, taken as
// values: each live line with its name and what it still adds to the
// account; and an amount spread over them.

#include "core/ClaveCuenta.h"
#include "platform/Currency.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace db { class Recordset; }

struct LineaDeCortesia {
    qint32 linea = 0;  // ID_ProductosXCuenta
    QString nombre;
    Currency valor;    // what it still adds to the account: taxes and modifiers in, courtesies out
    qint32 producto = 0;
};

struct ParteDeCortesia {
    qint32 linea = 0;
    Currency monto;
    bool operator==(const ParteDeCortesia&) const = default;
};

// The statements of the account's lines and of their modifiers' sums.
QString SentenciaLineasDeCortesia(const ClaveCuenta& cuenta);
QString SentenciaModificadoresDeCortesia(const ClaveCuenta& cuenta);

// The account's lines in the screen's order; nothing when a statement failed (reported).
std::optional<QList<LineaDeCortesia>> LeerLineasDeCortesia(const ClaveCuenta& cuenta);

// The lines from the rows of the two statements, in the rows' order.
QList<LineaDeCortesia> ArmarLineasDeCortesia(const db::Recordset& filas, const db::Recordset& modificadores);

// `monto` over `lineas` in their order, each taking what it is worth at
// most; what no line takes is left out.
QList<ParteDeCortesia> RepartirMonto(const QList<LineaDeCortesia>& lineas, Currency monto);
