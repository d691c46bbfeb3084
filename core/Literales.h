#pragma once

// Values as they enter a statement text: the one way to write each kind, the
// same on both engines and whatever the locale.

#include "platform/Currency.h"

#include <QDateTime>
#include <QString>

#include <concepts>

// 'text', every apostrophe doubled (DuplicarApostrofes).
QString TextoSQL(const QString& texto);

// A LIKE pattern, with its ESCAPE clause, that finds the text as it stands
// anywhere in a value: '%text%' ESCAPE '\', its "\", "%", "_" and "["
// escaped so that none acts as a wildcard.
QString ContieneSQL(const QString& texto);

// A whole number as written: 12, -3.
template <std::integral T>
QString NumeroSQL(T valor)
{
    return QString::number(valor);
}
// Plain decimal with a point, at most 15 significant digits, never an exponent.
QString NumeroSQL(double valor);

// Money with four decimals at most: 18.5, 0.0001.
QString MonedaSQL(Currency monto);

// 'yyyy-MM-ddTHH:mm:ss' (ISO 8601), which the server reads the same whatever its language.
QString FechaHoraSQL(const QDateTime& momento);
