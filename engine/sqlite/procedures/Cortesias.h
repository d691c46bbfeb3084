#pragma once

// The stored procedures of courtesies. Both change a line's account only
// while its order is open and free or held by the employee named, decide
// that in the statement that writes, and total the account again.

#include "engine/sqlite/procedures/Procedure.h"

namespace procedures {

// Gives a courtesy on a live line. Arguments by position: line, type,
// reason, employee [, amount, customer]. Without an amount the courtesy is
// the type's Porcentaje of the line's charge (price, modifiers and taxes),
// rounded to cents. Either way no more than what the line is still worth
// (its charge less the courtesies it has) is taken, and the row records what
// was. A missing or cancelled line and an unknown type fail.
Procedure Ingresar_Cortesia();
// Cancels a courtesy: moved to CortesiaAnulada with who cancels and when.
// Arguments by position: courtesy, folio, control, account, employee. A
// courtesy that is not on a line of that order and account fails, and
// nothing moves.
Procedure Anular_Cortesia();

} // namespace procedures
