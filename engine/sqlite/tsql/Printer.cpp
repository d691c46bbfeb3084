/*
 * Turns a parsed T-SQL statement into SQLite text in one pass. The statement is a tree of nodes,
 * where a group holds its children between an opening and a closing token. printStatement first
 * asks findValueTargets for the spots to rewrite: value wraps keyed by node, date literals keyed
 * by token, implied columns and an INSERT ... SELECT plan. A Printer then dispatches on the
 * statement's shape and appends to its output buffer. sequence is the general walker: it applies
 * wraps, turns each SELECT head's TOP into a trailing LIMIT, and hands each run of operands to
 * chain, which rewrites binary "+". A CREATE of a #table also builds the CatalogTable that
 * printStatement hands back through `created`.
 */
#include "engine/sqlite/tsql/Printer.h"

#include "engine/Database.h"
#include "engine/tsql/Keywords.h"
#include "engine/sqlite/tsql/Translator.h"
#include "engine/sqlite/tsql/ValueTargets.h"

#include <cstring>

namespace tsql {

namespace {

// Every unsupported form ends translation here with kCommandTextError and the form's description
// in the message.
[[noreturn]] void unsupported(const QString& what)
{
    throw db::DbError(db::kCommandTextError, QStringLiteral("Not supported by the embedded engine: %1.").arg(what));
}

// Quotes count as word characters, so a quoted name or string written right after a word, or a
// word right after one, is kept apart by a blank.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'@' || c == u'#' || c == u'"' || c == u'\'';
}

// Two characters that would read as one token (or open a comment) when joined.
bool needsGap(QChar last, QChar first)
{
    return (isWordChar(last) && isWordChar(first)) || (last == u'-' && first == u'-')
           || (last == u'/' && first == u'*') || (last == u'*' && first == u'/');
}

// Signs and bitwise not; operandEnd skips these only at the start of an operand or after a
// multiplicative operator.
bool isUnaryOperator(const Node& node)
{
    return node.isOperator("-") || node.isOperator("+") || node.isOperator("~");
}

bool isMultiplicative(const Node& node)
{
    return node.isOperator("*") || node.isOperator("/") || node.isOperator("%");
}

// Operators of "+"'s precedence, left to right.
bool isAdditive(const Node& node)
{
    return node.isOperator("+") || node.isOperator("-") || node.isOperator("&") || node.isOperator("|")
           || node.isOperator("^");
}

// The END closing the CASE at nodes[begin], or `end` when there is none.
size_t matchingEnd(const Nodes& nodes, size_t begin, size_t end)
{
    // Each CASE deepens the count and each END closes one, so in CASE WHEN x THEN CASE ... END END
    // the second END is returned, not the first.
    int depth = 0;
    for (size_t k = begin; k < end; ++k) {
        if (nodes[k].isWord("CASE"))
            ++depth;
        else if (nodes[k].isWord("END") && --depth == 0)
            return k;
    }
    return end;
}

// Past a name, its dotted parts (t.col, t.*) and the arguments of a call.
size_t nameEnd(const Nodes& nodes, size_t begin, size_t end)
{
    // From the node after the first name, each Dot followed by a name is taken: a.b.c ends past c,
    // t.* ends past the star, and a.1 stops before the dot. A group right after the name is a
    // call's argument list, so count(x) ends past it.
    size_t p = begin + 1;
    while (p + 1 < end && nodes[p].isKind(TokenKind::Dot)) {
        if (nodes[p + 1].isOperator("*"))
            return p + 2;
        if (!isName(nodes[p + 1]))
            break;
        p += 2;
    }
    if (p < end && nodes[p].isGroup())
        ++p;
    return p;
}

// Past one primary expression at nodes[begin], or `begin` when none starts there.
size_t primaryEnd(const Nodes& nodes, size_t begin, size_t end)
{
    // Returning `begin` is how every caller here learns that no primary was read.
    if (begin >= end)
        return begin;
    const Node& node = nodes[begin];
    size_t p = begin;
    // A parenthesised group is already one node, whatever it holds.
    if (node.isGroup()) {
        p = begin + 1;
    } else {
        const Token& token = *node.token;
        switch (token.kind) {
        case TokenKind::Number:
        case TokenKind::String:
        case TokenKind::Parameter:
        case TokenKind::Variable:
            p = begin + 1;
            break;
        case TokenKind::QuotedName:
        case TokenKind::TempName:
            p = nameEnd(nodes, begin, end);
            break;
        case TokenKind::Word:
            if (token.isWord("NULL")) {
                p = begin + 1;
            } else if (token.isWord("CASE")) {
                const size_t caseEnd = matchingEnd(nodes, begin, end);
                // A CASE with no matching END is no primary, so the caller prints it node by node
                // instead of as an operand.
                if (caseEnd == end)
                    return begin;
                p = caseEnd + 1;
            } else if (!isReserved(token)) {
                p = nameEnd(nodes, begin, end);
            } else if (isFunctionKeyword(token) && begin + 1 < end && nodes[begin + 1].isGroup()) {
                p = begin + 2;
            } else {
                return begin;
            }
            break;
        default:
            return begin;
        }
    }
    // A trailing COLLATE name stays inside the primary, so chain carries it along with its
    // operand.
    if (p + 1 < end && nodes[p].isWord("COLLATE") && isName(nodes[p + 1]))
        p += 2;
    return p;
}

// Past one operand of "+": unary signs, then primaries joined by * / %.
size_t operandEnd(const Nodes& nodes, size_t begin, size_t end)
{
    // Example: for "-a * b + c" the sign is skipped, a is read, then "* b", and the result is the
    // position of "+". Returning `begin` means no operand, and the caller then prints the node as
    // written.
    size_t j = begin;
    while (j < end && isUnaryOperator(nodes[j]))
        ++j;
    size_t p = primaryEnd(nodes, j, end);
    if (p == j)
        return begin;
    // A "*" with nothing readable after it ends the operand before that operator, which is then
    // printed as written.
    while (p < end && isMultiplicative(nodes[p])) {
        size_t k = p + 1;
        while (k < end && isUnaryOperator(nodes[k]))
            ++k;
        const size_t q = primaryEnd(nodes, k, end);
        if (q == k)
            break;
        p = q;
    }
    return p;
}

class Printer {
public:
    // The targets are taken by value because sequence erases each wrap it applies, so a wrap is
    // written at most once.
    Printer(const Catalog& catalog, ValueTargets targets) : catalog_(catalog), targets_(std::move(targets)) {}

    // Moves the text out of the printer, so it comes after statement.
    QString take() { return std::move(out_); }
    std::optional<CatalogTable> created() const { return created_; }

    void statement(const Nodes& nodes)
    {
        // nodes must not be empty, since nodes[0] is read without a check. A DROP TABLE of exactly
        // one #name goes to dropTempTable. Any other statement not starting with SELECT goes to
        // insertSelect when findValueTargets found a plan, and to sequence otherwise.
        if (nodes.size() >= 3 && nodes[0].isWord("CREATE") && nodes[1].isWord("TABLE"))
            createTable(nodes);
        else if (nodes.size() == 3 && nodes[0].isWord("DROP") && nodes[1].isWord("TABLE")
                 && nodes[2].isKind(TokenKind::TempName))
            dropTempTable(nodes);
        else if (nodes[0].isWord("SELECT"))
            query(nodes, 0);
        else if (targets_.insertSelect)
            insertSelect(nodes, *targets_.insertSelect);
        else
            sequence(nodes, 0, nodes.size());
    }

private:
    // The blank before a token is decided from the printed text, not the source. There is none at
    // the start, after a blank or after "(". There is one where the source had one, and where the
    // last character and the token's first would fuse, as with two words or "-" then "-".
    void separate(const Token& token)
    {
        if (out_.isEmpty())
            return;
        const QChar last = out_.back();
        if (last == u' ' || last == u'(')
            return;
        const QString text = spelling(token);
        if (token.spaceBefore || (!text.isEmpty() && needsGap(last, text.front())))
            out_ += u' ';
    }

    // A name as SQLite stores it once written: without its quotes, in the schema's spelling.
    QString storedName(const Token& token) const
    {
        // Only quoted names and non-reserved words are looked up; a reserved word keeps its text,
        // and so does a name the catalog has no other spelling for, unquoted.
        const bool spelt = token.kind == TokenKind::QuotedName || (token.kind == TokenKind::Word && !isReserved(token));
        if (const QString* own = spelt ? catalog_.spelling(token.text) : nullptr)
            return *own;
        return token.text;
    }

    // A catalog spelling is always quoted, since it may hold characters a bare word cannot. A
    // quoted name is quoted anew even without one, as its text has no quotes.
    QString spelling(const Token& token) const
    {
        switch (token.kind) {
        case TokenKind::Word:
            if (const QString* own = isReserved(token) ? nullptr : catalog_.spelling(token.text))
                return quoteName(*own);
            return token.text;
        case TokenKind::QuotedName:
            if (const QString* own = catalog_.spelling(token.text))
                return quoteName(*own);
            return quoteName(token.text);
        case TokenKind::TempName:
            return quoteName(token.text);
        case TokenKind::String:
            // Date literals are found by token address, so the replacement applies only to the
            // very token findValueTargets saw.
            if (const auto date = targets_.dateLiterals.find(&token); date != targets_.dateLiterals.end())
                return date->second;
            return token.text;  // a national string's text already lacks its N
        case TokenKind::Operator:
            // SQLite has no !< or !>; "not less than" is written >= and "not greater than" <=.
            if (token.text == QLatin1String("!<"))
                return QStringLiteral(">=");
            if (token.text == QLatin1String("!>"))
                return QStringLiteral("<=");
            return token.text;
        default:
            return token.text;  // a national string's text already lacks its N
        }
    }

    void token(const Token& token)
    {
        separate(token);
        out_ += spelling(token);
    }

    void raw(const Token& before, const QString& text)
    {
        separate(before);
        out_ += text;
    }

    // A group prints its opening token, then its children through sequence (so "+" and SELECT
    // inside parentheses are rewritten too), then its closing token.
    void node(const Node& node)
    {
        if (!node.isGroup()) {
            token(*node.token);
            // The implied column list follows the one node findValueTargets marked, matched by
            // address.
            if (&node == targets_.impliedColumnsAfter)
                out_ += targets_.impliedColumns;
            return;
        }
        token(*node.token);
        sequence(node.children, 0, node.children.size());
        token(*node.close);
    }

    // Statement or expression list: SELECT heads, "+" chains, and the rest as written.
    void sequence(const Nodes& nodes, size_t begin, size_t end)
    {
        // `limit` holds the TOP count of a SELECT met in this range and is written at the range's
        // end. A TOP inside a parenthesised subquery thus becomes a LIMIT just before its closing
        // parenthesis.
        QString limit;
        size_t i = begin;
        while (i < end) {
            const Node& current = nodes[i];
            // A wrap covers nodes[i, value.end). It is erased before the recursive call that
            // starts at the same node; otherwise that call would find it again and recurse without
            // end.
            if (const auto found = targets_.wraps.find(&current); found != targets_.wraps.end()) {
                const RangeWrap value = found->second;
                targets_.wraps.erase(found);
                raw(*current.token, value.wrap.prefix);
                sequence(nodes, i, value.end);
                out_ += value.wrap.suffix;
                i = value.end;
                continue;
            }
            if (current.isWord("SELECT")) {
                token(*current.token);
                i = selectHead(nodes, i + 1, end, limit);
                continue;
            }
            // TOP is rewritten only after SELECT; after UPDATE or DELETE it is refused rather than
            // passed through.
            if ((current.isWord("UPDATE") || current.isWord("DELETE")) && i + 1 < end && nodes[i + 1].isWord("TOP"))
                unsupported(QStringLiteral("TOP in UPDATE or DELETE"));
            // Where no operand starts (a keyword, comma or lone operator), the node is printed as
            // written. Otherwise chain prints the operand and any additive operators after it, and
            // returns where they stop.
            const size_t first = operandEnd(nodes, i, end);
            if (first == i) {
                node(current);
                ++i;
            } else {
                i = chain(nodes, i, first, end);
            }
        }
        if (!limit.isEmpty())
            out_ += QStringLiteral(" LIMIT ") + limit;
    }

    // A statement that returns rows. Its unnamed computed columns get an
    // empty name, as on the server, rather than SQLite's text of the expression.
    void query(const Nodes& nodes, size_t begin)
    {
        // The select list is the top-level nodes up to the first top-level FROM, or to the end
        // when there is none. Items split at top-level commas only, since a call's commas are
        // inside its group's children.
        QString limit;
        token(*nodes[begin].token);
        size_t i = selectHead(nodes, begin + 1, nodes.size(), limit);
        size_t listEnd = i;
        while (listEnd < nodes.size() && !nodes[listEnd].isWord("FROM"))
            ++listEnd;
        while (i < listEnd) {
            size_t itemEnd = i;
            while (itemEnd < listEnd && !nodes[itemEnd].isKind(TokenKind::Comma))
                ++itemEnd;
            sequence(nodes, i, itemEnd);
            // Example: "SELECT a, b + 1, c AS x" prints "SELECT a, b + 1 AS "", c AS x".
            if (isUnnamedExpression(nodes, i, itemEnd))
                out_ += QStringLiteral(" AS \"\"");
            if (itemEnd < listEnd)
                token(*nodes[itemEnd].token);
            i = itemEnd + 1;
        }
        // The rest, from FROM on, goes through sequence with its own TOP scope; this SELECT's
        // LIMIT comes after it, at the statement's end.
        sequence(nodes, listEnd, nodes.size());
        if (!limit.isEmpty())
            out_ += QStringLiteral(" LIMIT ") + limit;
    }

    // INSERT ... SELECT into typed columns: the SELECT becomes a named row
    // source whose columns are written through their wraps.
    void insertSelect(const Nodes& nodes, const InsertSelect& select)
    {
        // `select.select` is the index of the SELECT node. With two wraps the output is: the text
        // before the SELECT, then WITH tsql_values("tsql_1", "tsql_2") AS (the SELECT), then
        // SELECT wrap1("tsql_1"), wrap2("tsql_2") FROM tsql_values. There is one name per wrap, in
        // order.
        sequence(nodes, 0, select.select);
        QStringList names;
        QStringList values;
        for (size_t k = 0; k < select.wraps.size(); ++k) {
            names << quoteName(QStringLiteral("tsql_%1").arg(k + 1));
            values << select.wraps[k].prefix + names.back() + select.wraps[k].suffix;
        }
        out_ += QStringLiteral(" WITH tsql_values(") + names.join(QStringLiteral(", ")) + QStringLiteral(") AS (");
        query(nodes, select.select);
        out_ += QStringLiteral(") SELECT ") + values.join(QStringLiteral(", ")) + QStringLiteral(" FROM tsql_values");
    }

    // An expression with no alias that is not a plain column.
    static bool isUnnamedExpression(const Nodes& nodes, size_t begin, size_t end)
    {
        // Reads operand (additive operand)* from `begin`. If that stops short of `end`, something
        // such as an alias follows, and the item counts as named; an empty item is also not
        // unnamed.
        size_t expressionEnd = operandEnd(nodes, begin, end);
        while (expressionEnd > begin && expressionEnd + 1 < end && isAdditive(nodes[expressionEnd])) {
            const size_t next = operandEnd(nodes, expressionEnd + 1, end);
            if (next == expressionEnd + 1)
                break;
            expressionEnd = next;
        }
        if (expressionEnd != end || begin == end)
            return false;
        // A plain column is a bare or dotted name with no call group: t.col and t.* keep their own
        // names, count(x) and 1 do not.
        const bool plainColumn = isName(nodes[begin]) && !nodes[end - 1].isGroup() && nameEnd(nodes, begin, end) == end;
        return !plainColumn;
    }

    // DISTINCT or ALL, then TOP n, which is dropped and kept as the LIMIT.
    size_t selectHead(const Nodes& nodes, size_t i, size_t end, QString& limit)
    {
        // Only a TOP right after SELECT, DISTINCT or ALL is read. A `limit` already set means an
        // earlier SELECT in the same range had one, and only one LIMIT can be written there.
        if (i < end && (nodes[i].isWord("DISTINCT") || nodes[i].isWord("ALL")))
            token(*nodes[i++].token);
        if (i >= end || !nodes[i].isWord("TOP"))
            return i;
        if (!limit.isEmpty())
            unsupported(QStringLiteral("TOP in more than one SELECT of a statement"));
        ++i;
        const Node* count = i < end ? &nodes[i] : nullptr;
        // TOP (5) and TOP 5 both give "5"; a variable or an expression as the count is refused.
        if (count && count->isGroup() && count->children.size() == 1)
            count = &count->children.front();
        if (!count || !count->isKind(TokenKind::Number))
            unsupported(QStringLiteral("TOP without a literal row count"));
        limit = count->token->text;
        ++i;
        if (i < end && (nodes[i].isWord("PERCENT") || nodes[i].isWord("WITH")))
            unsupported(QStringLiteral("TOP PERCENT or WITH TIES"));
        return i;
    }

    // operand (op operand)*, every binary "+" as the registered addition, left
    // to right: "a + b - c + d" is tsql_add(tsql_add(a, b) - c, d). The calls
    // are opened together at the front, so the text is written in one pass.
    size_t chain(const Nodes& nodes, size_t begin, size_t firstEnd, size_t end)
    {
        // `ends` holds the end of each operand, so operand k's operator sits at ends[k - 1]. Only
        // "+" counts as an addition; "-", "&", "|" and "^" are written as they are.
        std::vector<size_t> ends{firstEnd};
        int additions = 0;
        for (size_t i = firstEnd; i + 1 < end && isAdditive(nodes[i]);) {
            const size_t next = operandEnd(nodes, i + 1, end);
            if (next == i + 1)
                break;
            additions += nodes[i].isOperator("+") ? 1 : 0;
            ends.push_back(next);
            i = next;
        }
        separate(*nodes[begin].token);
        out_.reserve(out_.size() + additions * (qsizetype(std::strlen(kAddFunction)) + 1));
        // Trace of "a - b + c": one addition, so one call is opened, then come a, - b, ", " c and
        // ")", which is add(a - b, c) and keeps left-to-right order.
        for (int k = 0; k < additions; ++k)
            out_ += QLatin1String(kAddFunction) + u'(';
        operand(nodes, begin, firstEnd);
        for (size_t k = 1; k < ends.size(); ++k) {
            const size_t op = ends[k - 1];
            if (nodes[op].isOperator("+")) {
                out_ += QStringLiteral(", ");
                operand(nodes, op + 1, ends[k]);
                out_ += u')';
            } else {
                token(*nodes[op].token);
                operand(nodes, op + 1, ends[k]);
            }
        }
        return ends.back();
    }

    void operand(const Nodes& nodes, size_t begin, size_t end)
    {
        // Prints the nodes of one operand. CASE bodies go through sequence, so a "+" between CASE
        // and END is rewritten too. ISNULL before its arguments becomes IFNULL, and its argument
        // group prints on the next pass.
        for (size_t i = begin; i < end; ++i) {
            const Node& current = nodes[i];
            if (current.isWord("CASE")) {
                // operandEnd accepted this CASE only after finding its END, so caseEnd lies inside
                // the range.
                const size_t caseEnd = matchingEnd(nodes, i, end);
                token(*current.token);
                sequence(nodes, i + 1, caseEnd);
                token(*nodes[caseEnd].token);
                i = caseEnd;
            } else if (current.isWord("ISNULL") && i + 1 < end && nodes[i + 1].isGroup()) {
                raw(*current.token, QStringLiteral("IFNULL"));
            } else {
                node(current);
            }
        }
    }

    void createTable(const Nodes& nodes)
    {
        // A #name gets CREATE TEMP TABLE, and spelling quotes the name itself. Without a column
        // list, the rest is printed as written and no table is recorded.
        token(*nodes[0].token);
        if (nodes[2].isKind(TokenKind::TempName))
            out_ += QStringLiteral(" TEMP");
        token(*nodes[1].token);
        node(nodes[2]);
        if (nodes.size() < 4 || !nodes[3].isGroup()) {
            sequence(nodes, 3, nodes.size());
            return;
        }
        const Node& columns = nodes[3];
        // Only a #table is recorded, starting empty; columnDefinition fills it as each definition
        // prints.
        if (nodes[2].isKind(TokenKind::TempName))
            created_ = CatalogTable{nodes[2].token->text, {}, -1};
        token(*columns.token);
        const Nodes& defs = columns.children;
        size_t begin = 0;
        // k runs one past the last child so that the definition after the last comma is printed
        // too.
        for (size_t k = 0; k <= defs.size(); ++k) {
            if (k < defs.size() && !defs[k].isKind(TokenKind::Comma))
                continue;
            columnDefinition(defs, begin, k);
            if (k < defs.size())
                token(*defs[k].token);
            begin = k + 1;
        }
        token(*columns.close);
        sequence(nodes, 4, nodes.size());
    }

    // name type [(size)] [IDENTITY[(1, 1)]] [constraints]; a column also
    // joins the table being created.
    void columnDefinition(const Nodes& nodes, size_t begin, size_t end)
    {
        // A definition of one node, or one not opening with a name, is printed as written. A lone
        // name still joins the recorded table, with the default type.
        if (end - begin < 2 || !isName(nodes[begin])) {
            if (created_ && end - begin == 1 && isName(nodes[begin]))
                created_->columns.push_back({storedName(*nodes[begin].token), {}});
            sequence(nodes, begin, end);
            return;
        }
        node(nodes[begin]);
        const Node& type = nodes[begin + 1];
        if (created_)
            created_->columns.push_back({storedName(*nodes[begin].token), readDeclaredType(declaredType(nodes, begin + 1, end))});
        // IDENTITY anywhere after the type switches to the key form; COLLATE anywhere stops the
        // default collation being added.
        size_t identity = end;
        bool collated = false;
        for (size_t k = begin + 2; k < end; ++k) {
            if (nodes[k].isWord("IDENTITY"))
                identity = k;
            collated = collated || nodes[k].isWord("COLLATE");
        }
        if (identity == end) {
            node(type);
            size_t i = begin + 2;
            if (i < end && nodes[i].isGroup())
                node(nodes[i++]);
            // Only a text type with no COLLATE of its own gets kTextCollation; a type written as a
            // group never does.
            if (!type.isGroup() && isTextType(*type.token) && !collated)
                out_ += QStringLiteral(" COLLATE ") + QLatin1String(kTextCollation);
            sequence(nodes, i, end);
            return;
        }
        // The key form needs a whole-number type and, when a group follows IDENTITY, a seed and
        // step of exactly (1, 1).
        if (type.isGroup() || !isIntegerType(*type.token))
            unsupported(QStringLiteral("IDENTITY on a column that is not a whole number"));
        size_t skipTo = identity + 1;
        if (skipTo < end && nodes[skipTo].isGroup()) {
            if (!isSeedOneStepOne(nodes[skipTo]))
                unsupported(QStringLiteral("IDENTITY other than (1, 1)"));
            ++skipTo;
        }
        // INTEGER PRIMARY KEY AUTOINCREMENT replaces both the type and IDENTITY. The recorded
        // column's type is therefore reset to Other, and the column becomes the table's identity.
        raw(*type.token, QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"));
        if (created_) {
            created_->columns.back().type = {};
            created_->identity = int(created_->columns.size()) - 1;
        }
        // The remaining nodes print, except IDENTITY with its (1, 1) and a PRIMARY KEY, which the
        // key form already states.
        for (size_t k = begin + 2; k < end; ++k) {
            if (k >= identity && k < skipTo)
                continue;
            if (nodes[k].isWord("PRIMARY") && k + 1 < end && nodes[k + 1].isWord("KEY")) {
                ++k;
                continue;
            }
            node(nodes[k]);
        }
    }

    // A column's type and its size, "varchar(20)".
    static QString declaredType(const Nodes& nodes, size_t type, size_t end)
    {
        // Example: varchar ( 20 ) gives "varchar(20)" and decimal(9, 2) gives "decimal(9,2)", the
        // parts joined without blanks; a group nested in the size is left out.
        if (nodes[type].isGroup())
            return {};
        QString declared = nodes[type].token->text;
        if (type + 1 < end && nodes[type + 1].isGroup()) {
            declared += u'(';
            for (const Node& part : nodes[type + 1].children)
                declared += part.isGroup() ? QString() : part.token->text;
            declared += u')';
        }
        return declared;
    }

    static bool isSeedOneStepOne(const Node& group)
    {
        // Exactly Number 1, Comma, Number 1; "01" or "1.0" do not match.
        const Nodes& c = group.children;
        return c.size() == 3 && c[0].isKind(TokenKind::Number) && c[0].token->text == u'1'
               && c[1].isKind(TokenKind::Comma) && c[2].isKind(TokenKind::Number) && c[2].token->text == u'1';
    }

    // Only the connection's own table of that name: never a permanent one.
    void dropTempTable(const Nodes& nodes)
    {
        // The temp. prefix makes SQLite look only in the connection's own schema.
        token(*nodes[0].token);
        token(*nodes[1].token);
        raw(*nodes[2].token, QStringLiteral("temp.") + quoteName(nodes[2].token->text));
    }

    const Catalog& catalog_;
    ValueTargets targets_;
    QString out_;
    std::optional<CatalogTable> created_;
};

} // namespace

QString printStatement(const Nodes& nodes, const Catalog& catalog, std::optional<CatalogTable>* created)
{
    // The targets point at these very nodes and tokens by address, so they must come from the same
    // tree that is printed.
    Printer printer(catalog, findValueTargets(nodes, catalog));
    printer.statement(nodes);
    if (created)
        *created = printer.created();
    return printer.take();
}

QString quoteName(const QString& name)
{
    // Example: a"b gives "a""b".
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace tsql
