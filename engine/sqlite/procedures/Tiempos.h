#pragma once

// Sending a course out: the kitchen and bar that prepare the course's lines
// are told to send it.

#include "engine/sqlite/procedures/Procedure.h"

namespace procedures {

// Writes a course job ('T') for each printer that serves a live line of the
// course on the account, through the lines' printer groups; nothing when
// none does. Arguments by position: order (folios are unique across the
// branch), account, login of whoever sends it, course.
Procedure Mandar_Tiempo();

} // namespace procedures
