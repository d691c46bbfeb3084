#pragma once

// The menu's day close: runs Fin_Dia and clears this terminal's restart
// request, then asks for a restart; false, with nothing asked, when either
// failed.
bool CerrarDia();
