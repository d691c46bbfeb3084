#pragma once

// The terminal functions: flag n of kalvo.MbFunciones is on when this
// terminal has function n switched on and the function is in service.

namespace db {
class Recordset;
}

// Reads this terminal's functions (kalvo.MnTerminal) and sets their flags;
// never clears one. A failed read is reported, sets nothing and gives false.
bool CargarFuncionesTerminal();

// Sets the flag of every row's Id_Funcion that is a whole number from 1 to 27;
// any other value, NULL included, is skipped.
void MarcarFuncionesTerminal(db::Recordset& rows);
