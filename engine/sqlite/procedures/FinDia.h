#pragma once

// The stored procedure that closes the business day.

#include "engine/sqlite/procedures/Procedure.h"

namespace procedures {

// Moves the work date (parameter FECHA_TRABAJO, "ddmmyyyy") to the server's
// current date. Run again on the same day it changes nothing, so every
// terminal of the branch may run it; orders stay as they are.
Procedure Fin_Dia();

} // namespace procedures
