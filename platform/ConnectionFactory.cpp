/*
 * Picks the database engine by name: "odbc", in any letter case, gives an ODBC connection; any
 * other name, empty included, gives SQLite.
 */
#include "platform/Database.h"

#include "platform/odbc/OdbcConnection.h"
#include "platform/sqlite/SqliteConnection.h"

namespace db {

std::unique_ptr<Connection> createConnection(const QString& engine)
{
    if (engine.compare(QLatin1String("odbc"), Qt::CaseInsensitive) == 0)
        return std::make_unique<odbc_engine::OdbcConnection>();
    return std::make_unique<sqlite_engine::SqliteConnection>();
}

} // namespace db
