#pragma once

// Customers recorded on a screen: their keys lie below the card customers'
// and a new one takes the next of them as its row is written.

#include <QString>
#include <QtGlobal>

// Keys from here on are card customers' (their 15-digit card numbers).
inline constexpr qint64 kPrimeraClaveDeTarjeta = 100000000000000;

// "CveCliente<…": the keys of customers recorded on a screen.
QString ClavesDePantalla();

// Inserts into `tabla` (Clientes, as the caller spells it) the row whose
// first column is the highest screen key plus one (1 in an empty table) and
// whose other `columnas` take `valores` (SQL texts), and reads that key back
// in the same transaction, so two terminals never take one key: the key, or
// 0 when nothing was recorded (the failure already reported).
qint64 InsertarConSiguienteClave(const QString& tabla, const QString& columnas, const QString& valores);
