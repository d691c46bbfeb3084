#pragma once

// The stored procedure of the staff's time clock.

#include "engine/sqlite/procedures/Procedure.h"

namespace procedures {

// Clocks an employee in or out, by his state. Arguments by position:
// department, employee. Clocking in sets Empleado.Firmado and opens an entry
// in HorasxEmpleado (the next Id_Entrada of the branch, Hora_Inicio now) in
// the department given, or with department 0 in the employee's only one
// (0 when he has none); a department that is not his, or 0 when he has
// several, is refused. Clocking out clears Firmado and closes his latest
// open entry (Hora_Fin now). An unknown employee is refused.
Procedure procFirmarEmpleado();

} // namespace procedures
