#pragma once

// Orders and accounts as the table screens read and write them. An order is
// the pair (folio, control): a folio can recur under another terminal's
// control on a server whose folios are counted per terminal, so every
// statement names both.

#include "core/AperturaComanda.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// Closed: the order has its closing date.
bool ComandaCerrada(qint32 folio, qint16 control);
// Some bill of the order was printed.
bool CuentaImpresa(qint32 folio, qint16 control);
// The full name of whoever else holds the order open on a screen; nothing
// when it is free, held by `empleado` himself, or cannot be read (reported).
// A holder whose name has empty parts is a holder all the same.
std::optional<QString> Ocupante(qint32 folio, qint16 control, qint16 empleado);
// Takes the order's in-use lock for `empleado` in one statement, which finds
// it free or already his: two terminals never both take it. Nothing when it
// was taken (or the statement failed, as reported); else the holder's name.
std::optional<QString> TomarComanda(qint32 folio, qint16 control, qint16 empleado);
// Frees the order's in-use lock.
bool LiberarComanda(qint32 folio, qint16 control);
// How many accounts the order has.
int NumeroDeCuentas(qint32 folio, qint16 control);
// The name of the waiter whose open order has that table number; nothing
// when the table is free. Throws db::DbError when the query fails.
std::optional<QString> MesaOcupadaPor(qint16 mesa);

// Adds the next account to the order (Nueva_Cuenta) and gives its number.
// Throws db::DbError.
qint16 NuevaCuenta(qint32 folio, qint16 control);
// Recomputes an account's total from its lines (Totalizar_Cuenta).
bool TotalizarCuenta(qint32 folio, qint16 cuenta, qint16 control);
