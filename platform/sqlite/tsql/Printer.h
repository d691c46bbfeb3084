#pragma once

// Writes one T-SQL statement in SQLite's dialect: binary "+" as the
// registered addition, TOP n as LIMIT n at the end of its SELECT, ISNULL( as
// IFNULL(, [names] and #temp names quoted, connection-local table definitions
// as TEMP tables with IDENTITY keys and collated text columns.

#include "platform/sqlite/tsql/SyntaxTree.h"

#include <QString>

namespace tsql {

// Throws db::DbError (kCommandTextError) for a form it does not support.
QString printStatement(const Nodes& nodes);

// A name as SQLite reads it whatever it holds: "name", inner quotes doubled.
QString quoteName(const QString& name);

} // namespace tsql
