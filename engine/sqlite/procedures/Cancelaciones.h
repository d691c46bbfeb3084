#pragma once

// The stored procedures of cancelling lines. A terminal provides the
// connection's #Tmp_Imprimir_C (ID, Texto, ID_Impresora, Tipo);
// Agregar_Cancelacion fills it with the kitchen rows of a cancelled line and
// Mandar_Impresion_C queues them as one cancellation job per printer.
// Borrar_Producto takes out a saved line that the kitchen never got.

#include "engine/sqlite/procedures/Procedure.h"

namespace procedures {

// A cancelled line (folio): a 'P' row with its name for each printer of its
// group and a 'M' row for each of its modifiers there; a unit back to a
// limited stock when its reason says so. A live or missing line adds nothing.
Procedure Agregar_Cancelacion();
// Deletes a saved line not sent (folio) with its modifiers and taxes, one
// ordered article less in its package section, a unit back to a limited
// stock. A line sent or cancelled fails; a missing one is left as it is.
Procedure Borrar_Producto();
// Queues a job per printer named in #Tmp_Imprimir_C, class 'C': the heading
// under "<H><B>CANCELACION</B></H>", then the printer's rows in order.
// Arguments by position: table, the login of who cancels, order, guests, 1.
Procedure Mandar_Impresion_C();

} // namespace procedures
