#pragma once

#include <QString>

// Gives the employees of a new demo branch database (file of the embedded
// engine) their typed keys and JPEREZ the demo card, enciphered with the
// branch key; creates the key file first when there is none (random key).
// Throws db::DbError when the key file cannot be made or the database written.
void GuardarCredencialesDemo(const QString& archivoBaseDatos);
