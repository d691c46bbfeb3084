#pragma once

// Writes one T-SQL statement in SQLite's dialect: binary "+" as the
// registered addition, TOP n as LIMIT n at the end of its SELECT, ISNULL( as
// IFNULL(, [names] and #temp names quoted, connection-local table definitions
// as TEMP tables with IDENTITY keys and collated text columns; names in the
// schema's own spelling, values written to typed columns wrapped and date
// literals compared with date columns in the stored form (ValueTargets).

#include "engine/sqlite/tsql/Catalog.h"
#include "engine/sqlite/tsql/SyntaxTree.h"

#include <QString>

#include <optional>

namespace tsql {

// Throws db::DbError (kCommandTextError) for a form it does not support, or
// a date literal that is no date. For the definition of a connection-local
// table, `created` gets the table as SQLite will hold it.
QString printStatement(const Nodes& nodes, const Catalog& catalog, std::optional<CatalogTable>* created = nullptr);

// A name as SQLite reads it whatever it holds: "name", inner quotes doubled.
QString quoteName(const QString& name);

} // namespace tsql
