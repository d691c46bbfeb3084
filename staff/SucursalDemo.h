#pragma once

#include <QString>

// A new demo branch database (file of the embedded engine), whole or nothing:
// the branch key file first, created when there is none (random key); then
// the schema and the demo branch, with the employees' typed keys and
// JPEREZ's demo card enciphered with that key. Throws std::runtime_error
// (db::DbError for the database) and leaves no database file behind.
void CrearSucursalDemo(const QString& archivoBaseDatos);
