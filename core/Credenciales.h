#pragma once

#include <QString>

// A statement text as the daily log may show it: every value assigned to,
// compared with or inserted into a credential column (Num_Tarjeta,
// Contraseña, a loyalty card number Numtarjeta) becomes '***'. The rest of
// the text is unchanged.
QString OcultarCredenciales(const QString& sql);
