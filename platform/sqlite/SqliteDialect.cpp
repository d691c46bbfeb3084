#include "platform/sqlite/SqliteDialect.h"

#include "platform/sqlite/procedures/ProcedureRegistry.h"
#include "platform/sqlite/tsql/SqlFunctions.h"
#include "platform/sqlite/tsql/Translator.h"

#include <QHash>

namespace sqlite_dialect {

namespace {

// Texts with literals inside vary without end; the cache starts over when full.
constexpr qsizetype kCacheLimit = 4096;

QHash<QString, tsql::Statement>& cache()
{
    static QHash<QString, tsql::Statement> translations;
    return translations;
}

const tsql::Statement& cachedStatement(const QString& tsql)
{
    QHash<QString, tsql::Statement>& translations = cache();
    auto found = translations.constFind(tsql);
    if (found != translations.constEnd())
        return *found;
    tsql::Statement statement = tsql::translate(tsql);
    if (translations.size() >= kCacheLimit)
        translations.clear();
    return *translations.insert(tsql, std::move(statement));
}

} // namespace

Translation translate(const QString& tsql)
{
    const tsql::Statement& statement = cachedStatement(tsql);
    // A lone name is a procedure when one of that name exists, else a table or view.
    const bool isCall = statement.kind == tsql::Statement::Kind::ProcedureCall
                        || (statement.kind == tsql::Statement::Kind::BareName && procedures::isRegistered(statement.name));
    if (isCall)
        return Translation{QString(), true, statement.name, statement.arguments};
    return Translation{statement.sql, false, QString(), QVariantList()};
}

void registerExtensions(sqlite3* handle)
{
    tsql::registerFunctions(handle);
}

std::unique_ptr<db::Recordset> runProcedure(db::Connection& connection, const QString& name,
                                            QList<db::Parameter>& parameters)
{
    return procedures::run(connection, name, parameters);
}

} // namespace sqlite_dialect
