#pragma once

// How the embedded engine reads the T-SQL texts the station writes: the
// translation into SQLite, the functions and collation the translated texts
// rely on, and the stored procedures.

#include "engine/Database.h"
#include "engine/sqlite/tsql/Catalog.h"

#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>

struct sqlite3;

namespace sqlite_dialect {

struct Translation {
    QString sql;                      // the SQLite statement, when not a procedure call
    bool isProcedureCall = false;
    QString procedureName;
    QVariantList procedureArguments;  // positional literal arguments
    bool changesSchema = false;       // CREATE, DROP or ALTER: the catalog follows it
    std::optional<tsql::CatalogTable> createdTemporary;  // a connection-local table it creates
    QString droppedTemporary;         // the connection-local table it drops
};

// Throws db::DbError (kCommandTextError) for a text it cannot read or one
// holding more than one statement.
Translation translate(const QString& tsql, const tsql::Catalog& catalog);

// Registers the functions, collation and LIKE that translated texts use;
// called once for every database handle the engine opens.
void registerExtensions(sqlite3* handle);

// Runs one of the engine's stored procedures on `connection` inside a
// savepoint. Positional arguments come as parameters without names. Output
// parameters get their values. An unknown name throws db::DbError(kObjectNotFound).
std::unique_ptr<db::Recordset> runProcedure(db::Connection& connection, const QString& name,
                                            QList<db::Parameter>& parameters);

} // namespace sqlite_dialect
