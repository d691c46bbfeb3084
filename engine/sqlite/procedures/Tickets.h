#pragma once

// The stored procedure of the printed bills.

#include "engine/sqlite/procedures/Procedure.h"

namespace procedures {

// The item rows of one account's bill, in print order. Arguments by
// position: folio, control, account. Live lines of the same product, name
// and charge form one row, placed where their first line is; a package's
// article without a list price is left out. Columns: Nombre_Cuenta,
// Cantidad, Precio (the charge with the line's modifiers and taxes, less its
// courtesies, never below 0), Impuesto (the taxes inside it, in the share of
// the list amount charged), Precio_original and impuesto_original (the list
// amount before taxes and its taxes, before any courtesy), so the Precio of
// every row adds up to the account's total.
Procedure ImprimirTicket();

} // namespace procedures
