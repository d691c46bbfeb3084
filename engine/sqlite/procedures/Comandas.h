#pragma once

// The stored procedures of orders and accounts.

#include "engine/sqlite/procedures/Procedure.h"

namespace procedures {

// Opens an order with its first account and gives its folio (@nFolio). One
// counter numbers the folios of every terminal, so a folio never recurs
// under another control.
Procedure Abrir_Mesa();
// Adds the next account to an existing order and gives its number (@nCuenta).
Procedure Nueva_Cuenta();
// Recomputes one account's total from its live lines, their taxes and their
// modifiers, less their courtesies, each line at 0 at least
// (Vw_TotalesImpuestos). Arguments by position: folio, account, control.
Procedure Totalizar_Cuenta();

} // namespace procedures
