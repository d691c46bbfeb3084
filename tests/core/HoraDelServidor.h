#pragma once

// Stops the server's clock (getdate) of the station's connection on the
// embedded engine at `momento` ("yyyy-MM-ddTHH:mm:ss"), for texts that print
// the server's date and time.

#include "core/BaseDatos.h"
#include "engine/sqlite/SqliteConnection.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

inline void DetenerHoraDelServidor(const char* momento)
{
    auto* conexion = dynamic_cast<sqlite_engine::SqliteConnection*>(&MoConexion());
    ASSERT_NE(conexion, nullptr);
    const auto hora = [](sqlite3_context* contexto, int, sqlite3_value**) {
        sqlite3_result_text(contexto, static_cast<const char*>(sqlite3_user_data(contexto)), -1, SQLITE_STATIC);
    };
    ASSERT_EQ(sqlite3_create_function_v2(conexion->handle(), "getdate", 0, SQLITE_UTF8, const_cast<char*>(momento),
                                         hora, nullptr, nullptr, nullptr),
              SQLITE_OK);
}
