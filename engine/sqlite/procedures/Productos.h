#pragma once

// The stored procedures that save the order screen's new lines and their
// modifiers, and put the kitchen rows of what they save into the
// connection's #Tmp_Imprimir (Despacho.h).

#include "engine/sqlite/procedures/Procedure.h"

namespace procedures {

// Creates one line of an account and gives its folio (@nFolio): its taxes at
// the product's rates, one unit less of a counted stock, and, for a line
// not sent yet (@bPreparado 0), its kitchen rows. @bPreparado 1 is a line
// already sent from the screen, 2 a held one, which alone stays unsent.
// Fails with the object-not-found error without #Tmp_Imprimir.
Procedure Insertar_Producto();
// Adds a modifier to a line: folio, modifier type, price (taxes included),
// print flag, text, printer group. Flag 1 also gives its kitchen rows.
Procedure Inserta_Modificador();

} // namespace procedures
