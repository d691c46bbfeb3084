#pragma once

// Failures injected into the station's connection to the embedded engine,
// and what a failure leaves behind on it.

#include "core/BaseDatos.h"
#include "engine/sqlite/SqliteConnection.h"

#include <sqlite3.h>

// Makes the statements that `cuando` picks fail, or lets them run again with "".
inline void fallarCuando(const QString& cuando)
{
    auto& sqlite = dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion());
    if (cuando.isEmpty())
        sqlite.executeScript("DROP TRIGGER IF EXISTS Falla");
    else
        sqlite.executeScript("CREATE TRIGGER Falla " + cuando + " BEGIN SELECT RAISE(ABORT, 'Falla de prueba'); END");
}

// A transaction was left open on the connection.
inline bool transaccionAbierta()
{
    return !sqlite3_get_autocommit(dynamic_cast<sqlite_engine::SqliteConnection&>(MoConexion()).handle());
}
