/*
 * The engine is chosen by name: "odbc" in any letter case gives ODBC, and any other text, the
 * empty text included, gives the embedded SQLite connection.
 */
#include "engine/Database.h"

#include "engine/odbc/OdbcConnection.h"
#include "engine/sqlite/SqliteConnection.h"

namespace db {

std::unique_ptr<Connection> createConnection(const QString& engine)
{
    if (engine.compare(QLatin1String("odbc"), Qt::CaseInsensitive) == 0)
        return std::make_unique<odbc_engine::OdbcConnection>();
    return std::make_unique<sqlite_engine::SqliteConnection>();
}

} // namespace db
