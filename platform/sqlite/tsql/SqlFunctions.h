#pragma once

// The functions and collation that translated statements rely on.

#include <QString>

struct sqlite3;

namespace tsql {

// tsql_add(a, b): T-SQL's "+". Two texts join, numbers add, a NULL gives
// NULL; a text added to a number must read as that number's type, else the
// statement fails with SQLITE_MISMATCH ("Conversion failed when converting
// the varchar value ...").
// getdate(): the local date and time as currentDateTimeText() gives it.
// ES_CI: the collation of descriptive texts (compareSpanish).
// like(pattern, text[, escape]): the server's LIKE with ES_CI's case folding.
void registerFunctions(sqlite3* handle);

// The local date and time in the engine's one form (sqlite_engine::kDateTimeFormat).
QString currentDateTimeText();

} // namespace tsql
