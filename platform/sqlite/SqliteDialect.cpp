#include "platform/sqlite/SqliteDialect.h"

#include <sqlite3.h>

namespace sqlite_dialect {

namespace {

// Descriptive texts compare as the branch server does: without regard to case.
int compareWithoutCase(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const QString left = QString::fromUtf8(static_cast<const char*>(a), lengthA);
    const QString right = QString::fromUtf8(static_cast<const char*>(b), lengthB);
    return left.compare(right, Qt::CaseInsensitive);
}

} // namespace

Translation translate(const QString& tsql)
{
    return Translation{tsql, false, {}, {}};
}

void registerExtensions(sqlite3* handle)
{
    sqlite3_create_collation(handle, "ES_CI", SQLITE_UTF8, nullptr, compareWithoutCase);
}

std::unique_ptr<db::Recordset> runProcedure(db::Connection&, const QString& name, QList<db::Parameter>&)
{
    throw db::DbError(db::kObjectNotFound, QStringLiteral("Could not find stored procedure '%1'.").arg(name));
}

} // namespace sqlite_dialect
