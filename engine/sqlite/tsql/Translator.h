#pragma once

// Reads one T-SQL statement text and writes it in SQLite's dialect, or takes
// it apart as a stored-procedure call. Time and depth grow in proportion to
// the text; nesting is bounded (tsql::kMaxNesting).

#include "engine/sqlite/tsql/Catalog.h"

#include <QString>
#include <QVariantList>

#include <optional>

namespace tsql {

// The name of the registered function that stands for T-SQL's binary "+".
inline constexpr const char* kAddFunction = "tsql_add";
// The collation of descriptive texts in connection-local tables.
inline constexpr const char* kTextCollation = "ES_CI";

struct Statement {
    enum class Kind {
        Sql,            // `sql` holds the SQLite statement
        ProcedureCall,  // `name` and `arguments`
        BareName,       // a lone name: a procedure of that name, else `sql` reads the table or view
    };
    Kind kind = Kind::Sql;
    QString sql;
    QString name;
    QVariantList arguments;  // positional literals: qlonglong, double, QString or null
    bool changesSchema = false;  // CREATE, DROP or ALTER
    // A connection-local table's definition: the table it creates; its DROP: its name.
    std::optional<CatalogTable> createdTemporary;
    QString droppedTemporary;
};

// Throws db::DbError (kCommandTextError) for a text it cannot read, an empty
// text, one holding more than one statement or nested too deeply, a form it
// does not support, or a date literal that is no date. Names and typed
// columns are read from the catalog.
Statement translate(const QString& text, const Catalog& catalog);

} // namespace tsql
