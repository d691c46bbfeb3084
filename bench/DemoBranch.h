#pragma once

// The demo branch in a temporary folder, with the station connected to it
// through the statement layer; set up once for the benchmark program.

#include <QString>

// The database file; the first call creates it and connects MoConexion.
const QString& demoBranchFile();

// Connects MoConexion to another branch file, with the station's settings.
void conectarA(const QString& archivo);
