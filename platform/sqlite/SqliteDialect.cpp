#include "platform/sqlite/SqliteDialect.h"

namespace sqlite_dialect {

Translation translate(const QString& tsql)
{
    return Translation{tsql, false, {}, {}};
}

void registerExtensions(sqlite3*)
{
}

std::unique_ptr<db::Recordset> runProcedure(db::Connection&, const QString& name, QList<db::Parameter>&)
{
    throw db::DbError(db::kObjectNotFound, QStringLiteral("Could not find stored procedure '%1'.").arg(name));
}

} // namespace sqlite_dialect
