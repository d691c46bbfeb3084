#pragma once

#include <QString>

// The supervisor login's key check: `guardada` (Empleado.Contraseña, Base64)
// is deciphered with DES under the branch key or, when DES finds no length
// field that fits, with RC4 (the form the typed-key sign-in stores), and
// compared with `tecleada` ignoring case. An empty typed or stored key, or a
// missing branch key, never matches.
bool ClaveSupervisorCorrecta(const QString& tecleada, const QString& guardada);
