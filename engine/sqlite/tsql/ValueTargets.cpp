/*
 * Finds where a statement's values meet typed catalog columns, for the printer to rewrite. Scope
 * first collects the tables the statement names and their aliases. Finder then walks the nodes. It
 * rewrites text literals compared with date columns, and for UPDATE ... SET and INSERT it records
 * which value ranges go to which column, so that wrapFor's functions can surround them. Results
 * are keyed by node and token addresses, so they hold only for the tree they were found in.
 */
#include "engine/sqlite/tsql/ValueTargets.h"

#include "engine/Database.h"
#include "engine/sqlite/tsql/Printer.h"
#include "engine/sqlite/tsql/ServerValues.h"
#include "engine/sqlite/tsql/SqlFunctions.h"
#include "engine/tsql/Keywords.h"

namespace tsql {

namespace {

bool isComparison(const Node& node)
{
    for (const char* op : {"=", "<", ">", "<=", ">=", "<>", "!=", "!<", "!>"})
        if (node.isOperator(op))
            return true;
    return false;
}

// The tables a statement names, by name and by alias.
class Scope {
public:
    Scope(const Nodes& nodes, const Catalog& catalog) : catalog_(catalog) { collect(nodes); }

    // Aliases are tried first: in FROM Orders o, table("o") finds Orders through the alias, and
    // any other name goes to the catalog.
    const CatalogTable* table(const QString& nameOrAlias) const
    {
        const auto found = aliases_.constFind(foldedName(nameOrAlias));
        return found != aliases_.constEnd() ? *found : catalog_.table(nameOrAlias);
    }

    const CatalogColumn* column(const QString* qualifier, const QString& name) const
    {
        if (qualifier) {
            const CatalogTable* owner = table(*qualifier);
            return owner ? owner->column(name) : nullptr;
        }
        // Without a qualifier the first collected table that has the column answers, in the order
        // the tables were met, so a name two tables share resolves to the earlier one.
        for (const CatalogTable* candidate : tables_)
            if (const CatalogColumn* found = candidate->column(name))
                return found;
        return nullptr;
    }

private:
    void collect(const Nodes& nodes)
    {
        for (size_t k = 0; k < nodes.size(); ++k) {
            const Node& node = nodes[k];
            if (node.isGroup()) {
                collect(node.children);
                continue;
            }
            // These words are followed by a table reference. DELETE and INSERT count only when a
            // name follows directly, so in DELETE FROM t the reference is picked up at FROM
            // instead.
            const bool opensReference = node.isWord("FROM") || node.isWord("JOIN") || node.isWord("INTO")
                                        || node.isWord("UPDATE")
                                        || ((node.isWord("DELETE") || node.isWord("INSERT")) && k + 1 < nodes.size()
                                            && isName(nodes[k + 1]));
            if (!opensReference)
                continue;
            size_t next = reference(nodes, k + 1);
            // Only FROM takes a comma list: FROM a x, b y reads both references.
            while (node.isWord("FROM") && next < nodes.size() && nodes[next].isKind(TokenKind::Comma))
                next = reference(nodes, next + 1);
            // Set one short so that the loop's ++k lands on the first node past the references.
            k = next - 1;
        }
    }

    // name[.name...] [AS] [alias]; past it.
    size_t reference(const Nodes& nodes, size_t k)
    {
        if (k >= nodes.size() || !isName(nodes[k]))
            return k;
        QString name = nodes[k++].token->text;
        // A qualified name keeps its last part: for dbo.Orders the table looked up is Orders.
        while (k + 1 < nodes.size() && nodes[k].isKind(TokenKind::Dot) && isName(nodes[k + 1])) {
            name = nodes[k + 1].token->text;
            k += 2;
        }
        const CatalogTable* found = catalog_.table(name);
        if (found)
            tables_.push_back(found);
        if (k < nodes.size() && nodes[k].isWord("AS"))
            ++k;
        // A temp name is not taken as an alias, and neither is a name followed by a group. A table
        // missing from the catalog is neither collected nor aliased, but its alias is still
        // stepped over.
        const bool alias = k < nodes.size() && isName(nodes[k]) && nodes[k].token->kind != TokenKind::TempName
                           && !(k + 1 < nodes.size() && nodes[k + 1].isGroup());
        if (alias && found)
            aliases_.insert(foldedName(nodes[k].token->text), found);
        return alias ? k + 1 : k;
    }

    const Catalog& catalog_;
    std::vector<const CatalogTable*> tables_;
    QHash<QString, const CatalogTable*> aliases_;
};

class Finder {
public:
    Finder(const Nodes& nodes, const Catalog& catalog) : scope_(nodes, catalog) {}

    ValueTargets run(const Nodes& nodes)
    {
        dateLiterals(nodes);
        // Date literals are read in every statement; only UPDATE and INSERT also have their
        // written values wrapped.
        if (nodes.front().isWord("UPDATE"))
            update(nodes);
        else if (nodes.front().isWord("INSERT"))
            insert(nodes);
        return std::move(targets_);
    }

private:
    // The column whose name ends at nodes[j] (t.name or name).
    const CatalogColumn* columnEndingAt(const Nodes& nodes, size_t j) const
    {
        if (j >= nodes.size() || !isName(nodes[j]))
            return nullptr;
        // For o.Fecha ending at j, the two nodes before it give the qualifier o.
        const QString* qualifier = j >= 2 && nodes[j - 1].isKind(TokenKind::Dot) && isName(nodes[j - 2])
                                       ? &nodes[j - 2].token->text
                                       : nullptr;
        return scope_.column(qualifier, nodes[j].token->text);
    }

    // The column whose name begins at nodes[j].
    const CatalogColumn* columnStartingAt(const Nodes& nodes, size_t j) const
    {
        if (j >= nodes.size() || !isName(nodes[j]))
            return nullptr;
        if (j + 2 < nodes.size() && nodes[j + 1].isKind(TokenKind::Dot) && isName(nodes[j + 2]))
            return scope_.column(&nodes[j].token->text, nodes[j + 2].token->text);
        // A name followed by a group is a call such as YEAR(...), not a column.
        if (j + 1 < nodes.size() && nodes[j + 1].isGroup())
            return nullptr;
        return scope_.column(nullptr, nodes[j].token->text);
    }

    // The column before a predicate word, past an optional NOT.
    const CatalogColumn* columnBefore(const Nodes& nodes, size_t i) const
    {
        if (i == 0)
            return nullptr;
        // For Fecha NOT BETWEEN ..., the column sits two nodes back, past the NOT.
        if (nodes[i - 1].isWord("NOT"))
            return i >= 2 ? columnEndingAt(nodes, i - 2) : nullptr;
        return columnEndingAt(nodes, i - 1);
    }

    void readAsDate(const Node& node, const CatalogColumn* column)
    {
        // Only a string literal against a date column is converted. The second argument of
        // readServerDate tells whether the column is smalldatetime.
        if (!column || !column->type.isDate() || !node.isKind(TokenKind::String))
            return;
        const std::optional<QDateTime> moment =
            readServerDate(stringValue(*node.token), column->type.kind == ColumnType::Kind::SmallDateTime);
        // A literal that reads as no date fails the whole translation, with native error 241 and
        // SQL state 22007.
        if (!moment) {
            const QString message = QString::fromLatin1(kDateConversionError);
            throw db::DbError(db::kCommandTextError, message, {{QStringLiteral("22007"), 241, message}});
        }
        // Keyed by the literal's token, so the printer can swap that one token for the stored
        // form, quoted again.
        targets_.dateLiterals[node.token] = u'\'' + storedDate(*moment) + u'\'';
    }

    void dateLiterals(const Nodes& nodes)
    {
        for (size_t i = 0; i < nodes.size(); ++i) {
            const Node& node = nodes[i];
            if (node.isGroup()) {
                dateLiterals(node.children);
            } else if (isComparison(node)) {
                // Both sides are tried: in Fecha = '...' the literal follows the column, and in
                // '...' = Fecha it precedes it. readAsDate ignores whichever side is not a string,
                // and the i > 0 tests keep i - 1 in range.
                if (i + 1 < nodes.size() && i > 0)
                    readAsDate(nodes[i + 1], columnEndingAt(nodes, i - 1));
                if (i > 0)
                    readAsDate(nodes[i - 1], columnStartingAt(nodes, i + 1));
            } else if (node.isWord("BETWEEN")) {
                const CatalogColumn* column = columnBefore(nodes, i);
                // In BETWEEN a AND b the two literals sit one and three nodes past the word, with
                // AND between them.
                for (size_t j : {i + 1, i + 3})
                    if (j < nodes.size())
                        readAsDate(nodes[j], column);
            } else if (node.isWord("IN") && i + 1 < nodes.size() && nodes[i + 1].isGroup()) {
                const CatalogColumn* column = columnBefore(nodes, i);
                // Each item of IN (...) is tried; commas fall out because readAsDate wants a
                // string.
                for (const Node& item : nodes[i + 1].children)
                    readAsDate(item, column);
            }
        }
    }

    void wrapValue(const Nodes& nodes, size_t begin, size_t end, const CatalogColumn* column)
    {
        if (begin >= end || !column)
            return;
        // Empty ranges and unknown columns are left alone, and types with nothing to enforce get
        // no wrap from wrapFor.
        if (const std::optional<Wrap> wrap = wrapFor(column->type))
            targets_.wraps[&nodes[begin]] = RangeWrap{end, *wrap};
    }

    // UPDATE t SET a = value, t.b = value [FROM ...] [WHERE ...]
    void update(const Nodes& nodes)
    {
        size_t i = 1;
        while (i < nodes.size() && !nodes[i].isWord("SET"))
            ++i;
        // The target is the name right after UPDATE, looked up through the scope so that an alias
        // works: UPDATE o SET ... FROM Orders o.
        const CatalogTable* target = nodes.size() > 1 && isName(nodes[1]) ? scope_.table(nodes[1].token->text) : nullptr;
        if (!target)
            return;
        // Without SET, i equals the size, begin lies past the end, and the loop does not run.
        size_t begin = i + 1;
        // k runs one past the end so that the last assignment closes like the others. A top-level
        // WHERE or FROM also ends the list, and commas inside parentheses sit in groups, so they
        // never split an assignment.
        for (size_t k = begin; k <= nodes.size(); ++k) {
            const bool last = k == nodes.size() || nodes[k].isWord("WHERE") || nodes[k].isWord("FROM");
            if (!last && !nodes[k].isKind(TokenKind::Comma))
                continue;
            // name = value, or qualifier.name = value
            size_t equals = begin + 1;
            // For o.Precio = 5, begin is at o, so the = moves from begin+1 to begin+3. The wrapped
            // range runs from after the = to k, and the column is found on the target table by its
            // unqualified name.
            if (equals + 1 < k && nodes[equals].isKind(TokenKind::Dot))
                equals += 2;
            if (equals < k && nodes[equals].isOperator("=") && isName(nodes[equals - 1]))
                wrapValue(nodes, equals + 1, k, target->column(nodes[equals - 1].token->text));
            if (last)
                return;
            begin = k + 1;
        }
    }

    // INSERT [INTO] t [(columns)] VALUES (...), (...) | SELECT ...
    void insert(const Nodes& nodes)
    {
        size_t k = 1;
        if (k < nodes.size() && nodes[k].isWord("INTO"))
            ++k;
        if (k >= nodes.size() || !isName(nodes[k]))
            return;
        // A qualified target is walked to its last part: for dbo.Orders, k ends on Orders.
        while (k + 2 < nodes.size() && nodes[k + 1].isKind(TokenKind::Dot) && isName(nodes[k + 2]))
            k += 2;
        const CatalogTable* table = scope_.table(nodes[k].token->text);
        if (!table)
            return;
        // nameEnd keeps the table name's node, after which any implied column list is written.
        const size_t nameEnd = k++;
        std::vector<const CatalogColumn*> columns;
        if (k < nodes.size() && nodes[k].isGroup()) {
            // Listed names map to columns in order. A name the table lacks gives a null entry that
            // still holds its position, so later values stay aligned.
            for (const Node& item : nodes[k].children)
                if (isName(item))
                    columns.push_back(table->column(item.token->text));
            ++k;
        } else {
            // With no column list, every column but the IDENTITY one is a target, in table order.
            // The list is written out only when such a column exists, since the values then skip
            // it.
            QStringList names;
            for (size_t c = 0; c < table->columns.size(); ++c) {
                if (int(c) == table->identity)
                    continue;
                columns.push_back(&table->columns[c]);
                names << quoteName(table->columns[c].name);
            }
            if (table->identity >= 0) {
                targets_.impliedColumns = u'(' + names.join(u',') + u')';
                targets_.impliedColumnsAfter = &nodes[nameEnd];
            }
        }
        if (k < nodes.size() && nodes[k].isWord("VALUES")) {
            // Every group after VALUES is one row; the commas between rows are passed over.
            for (++k; k < nodes.size(); ++k)
                if (nodes[k].isGroup())
                    valuesRow(nodes[k].children, columns);
        } else if (k < nodes.size() && nodes[k].isWord("SELECT")) {
            InsertSelect select{k, {}};
            bool any = false;
            // Holds one wrap per target column, left empty where nothing applies, so that
            // positions match the SELECT's columns. Nothing is recorded unless at least one column
            // needs a wrap.
            for (const CatalogColumn* column : columns) {
                const std::optional<Wrap> wrap = column ? wrapFor(column->type) : std::nullopt;
                any = any || wrap;
                select.wraps.push_back(wrap.value_or(Wrap{}));
            }
            if (any)
                targets_.insertSelect = std::move(select);
        }
    }

    void valuesRow(const Nodes& values, const std::vector<const CatalogColumn*>& columns)
    {
        size_t begin = 0;
        size_t position = 0;
        // k runs to values.size() so that the last value closes too. For (1, 'x') the ranges are
        // [0,1) and [2,3). Values beyond the column list are counted but not wrapped.
        for (size_t k = 0; k <= values.size(); ++k) {
            if (k < values.size() && !values[k].isKind(TokenKind::Comma))
                continue;
            if (position < columns.size())
                wrapValue(values, begin, k, columns[position]);
            ++position;
            begin = k + 1;
        }
    }

    Scope scope_;
    ValueTargets targets_;
};

} // namespace

std::optional<Wrap> wrapFor(const ColumnType& type)
{
    using Kind = ColumnType::Kind;
    switch (type.kind) {
    case Kind::Text:
        // Text without a positive length gets no wrap. A length-20 column's value prints as the
        // text function's name and "(", then the value, then ", 20)".
        if (type.length > 0)
            return Wrap{QLatin1String(kWriteTextFunction) + u'(', QStringLiteral(", %1)").arg(type.length)};
        return std::nullopt;
    case Kind::DateTime:
    case Kind::SmallDateTime:
        // The last argument is 1 for smalldatetime and 0 for datetime.
        return Wrap{QLatin1String(kWriteDateFunction) + u'(',
                    type.kind == Kind::SmallDateTime ? QStringLiteral(", 1)") : QStringLiteral(", 0)")};
    case Kind::Money:
        // Money is written through the decimal function with the column's scale.
        return Wrap{QLatin1String(kWriteDecimalFunction) + u'(', QStringLiteral(", %1)").arg(type.scale)};
    case Kind::Other:
        break;
    }
    return std::nullopt;
}

ValueTargets findValueTargets(const Nodes& nodes, const Catalog& catalog)
{
    // An empty statement has nothing to find, and run would read nodes.front().
    if (nodes.empty())
        return {};
    return Finder(nodes, catalog).run(nodes);
}

} // namespace tsql
