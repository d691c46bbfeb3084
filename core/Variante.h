#pragma once

// Values read from the database as the station shows and compares them:
// the text a value turns into, Booleans, money, and numbers and dates as
// they are written into statement texts.

#include "platform/Currency.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

// The value as text: "" for NULL, whole numbers without ".0", other numbers
// with at most 15 significant digits in plain decimal form with a point,
// Booleans "True"/"False", dates as TextoFechaHora.
QString TextoDeValor(const QVariant& value);

// Plain decimal form with a point and at most 15 significant digits, never an
// exponent ("1851.75", "123456789012345", "-0.5"); fit for a statement text.
QString TextoNumero(double value);

// An amount as "$#,##0.00": "$1,234.50", "-$0.25".
QString TextoMoneda(double value);
QString TextoMoneda(Currency monto);
// An amount as "#,##0.00": "1,250.50", "-50.00".
QString TextoMiles(Currency monto);

// The station's one form of a date and time: "dd/MM/yyyy HH:mm:ss".
QString TextoFechaHora(const QDateTime& moment);

// A Boolean from a bit, a number (not 0 is true) or the texts "True"/"False"
// and "1"/"0"/"-1"; nullopt for an empty value (no row, NULL, a failure)
// or any other text.
std::optional<bool> BooleanoDeValor(const QVariant& value);

// Money from a number or a plain decimal text, rounded to four decimals;
// zero for an empty value or a text that is not a number.
Currency MonedaDeValor(const QVariant& value);
