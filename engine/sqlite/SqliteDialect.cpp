/*
 * Adapts the T-SQL translator's output to the connection's Translation, and forwards extension
 * registration and procedure runs to the modules that hold them. The result is one of two shapes:
 * a procedure call with a name and arguments, or a SQLite statement with its effects on the
 * schema.
 */
#include "engine/sqlite/SqliteDialect.h"

#include "engine/sqlite/procedures/ProcedureRegistry.h"
#include "engine/sqlite/tsql/SqlFunctions.h"
#include "engine/sqlite/tsql/Translator.h"

namespace sqlite_dialect {

Translation translate(const QString& tsql, const tsql::Catalog& catalog)
{
    tsql::Statement statement = tsql::translate(tsql, catalog);
    // A lone name is a procedure when one of that name exists, else a table or view.
    const bool isCall = statement.kind == tsql::Statement::Kind::ProcedureCall
                        || (statement.kind == tsql::Statement::Kind::BareName && procedures::isRegistered(statement.name));
    // A call carries only its name and positional arguments: sql stays empty, it never changes the
    // schema, and it creates or drops no temporary table.
    if (isCall)
        return Translation{QString(), true, statement.name, statement.arguments, false, std::nullopt, QString()};
    // Otherwise the translator's SQLite text and its schema effects pass through unchanged, and
    // the procedure fields stay empty.
    return Translation{statement.sql,
                       false,
                       QString(),
                       QVariantList(),
                       statement.changesSchema,
                       std::move(statement.createdTemporary),
                       statement.droppedTemporary};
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
