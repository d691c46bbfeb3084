#pragma once

// Where a statement's values meet typed columns: the values it writes to
// date, money, decimal and sized text columns (wrapped in the functions that
// convert and check them, as the server converts on write) and the text
// literals it compares with date columns (read as the server reads dates).

#include "engine/sqlite/tsql/Catalog.h"
#include "engine/sqlite/tsql/SyntaxTree.h"

#include <QString>

#include <optional>
#include <unordered_map>
#include <vector>

namespace tsql {

// A value printed as prefix + value + suffix: "tsql_text(" ... ", 20)".
struct Wrap {
    QString prefix;
    QString suffix;
};

struct RangeWrap {
    size_t end;  // one past the value's last node, in the same node list
    Wrap wrap;
};

// INSERT ... SELECT into typed columns: the SELECT's rows are read as a
// named row source whose columns are then wrapped one by one.
struct InsertSelect {
    size_t select;             // index of the SELECT in the statement's nodes
    std::vector<Wrap> wraps;   // one per target column
};

struct ValueTargets {
    std::unordered_map<const Node*, RangeWrap> wraps;        // keyed by a value's first node
    std::unordered_map<const Token*, QString> dateLiterals;  // the literal as the engine stores the date
    // An INSERT that names no columns: the columns it fills (all but an
    // IDENTITY key, which the server fills itself), to be written after the
    // table, and the node after which to write them.
    QString impliedColumns;
    const Node* impliedColumnsAfter = nullptr;
    std::optional<InsertSelect> insertSelect;
};

// Throws db::DbError (kCommandTextError, SQL state 22007) for a literal
// compared with a date column that is no date.
ValueTargets findValueTargets(const Nodes& nodes, const Catalog& catalog);

// The wrap for a value written to a column of this type; none when nothing
// is enforced.
std::optional<Wrap> wrapFor(const ColumnType& type);

} // namespace tsql
