/*
 * Turns one T-SQL command text into a Statement: a procedure call with its name and arguments, a
 * bare table or view name read as SELECT * FROM it, or SQLite text printed from the syntax tree.
 * translate tokenizes the text, drops a final semicolon and refuses any other, then tries the
 * forms in a fixed order: EXEC, a lone #temp name, a dotted lone name, a leading non-reserved name
 * taken as a call without EXEC, and last a full statement, which checkOneStatement must accept
 * before printStatement writes it.
 */
#include "platform/sqlite/tsql/Translator.h"

#include "platform/Database.h"
#include "platform/sqlite/tsql/Keywords.h"
#include "platform/sqlite/tsql/Printer.h"
#include "platform/sqlite/tsql/ProcedureCall.h"
#include "platform/sqlite/tsql/SyntaxTree.h"

namespace tsql {

namespace {

[[noreturn]] void refuseSecondStatement()
{
    throw db::DbError(db::kCommandTextError,
                      QStringLiteral("A command text may hold only one statement."));
}

bool isName(const Token& token)
{
    // Reserved words do not count as names, so a text starting with SELECT or UPDATE is never read
    // as a procedure call.
    return token.kind == TokenKind::QuotedName || (token.kind == TokenKind::Word && !isReserved(token));
}

// A final ";" is allowed; any other one separates two statements.
void dropFinalSemicolon(std::vector<Token>& tokens)
{
    if (!tokens.empty() && tokens.back().kind == TokenKind::Semicolon)
        tokens.pop_back();
    for (const Token& token : tokens)
        if (token.kind == TokenKind::Semicolon)
            refuseSecondStatement();
}

bool isSetOperator(const Node& node)
{
    return node.isWord("UNION") || node.isWord("ALL") || node.isWord("EXCEPT") || node.isWord("INTERSECT");
}

// The server runs statements written one after another without ";" as a
// batch; here a text is one statement, so a second one is refused.
void checkOneStatement(const Nodes& nodes)
{
    // Texts that start with any other word skip this check.
    const Node& first = nodes.front();
    if (!(first.isWord("SELECT") || first.isWord("INSERT") || first.isWord("UPDATE") || first.isWord("DELETE")
          || first.isWord("CREATE") || first.isWord("DROP") || first.isWord("ALTER")))
        return;
    // INSERT ... SELECT and CREATE ... AS SELECT hold one SELECT of their own.
    int selectsAllowed = (first.isWord("INSERT") || first.isWord("CREATE")) ? 1 : 0;
    for (size_t k = 1; k < nodes.size(); ++k) {
        const Node& node = nodes[k];
        // Parenthesized groups are skipped whole, so a subquery's SELECT never counts as a second
        // statement.
        if (node.isGroup())
            continue;
        if (node.isWord("SELECT")) {
            // The post-decrement spends the one allowed SELECT: in "INSERT INTO t SELECT ...
            // SELECT ..." the first passes with 1 > 0 and the second fails with 0 > 0. A SELECT
            // after UNION, ALL, EXCEPT or INTERSECT always passes.
            if (isSetOperator(nodes[k - 1]) || selectsAllowed-- > 0)
                continue;
            refuseSecondStatement();
        }
        if (node.isWord("VALUES")) {
            selectsAllowed = 0;
            continue;
        }
        const Node& previous = nodes[k - 1];
        // ON DELETE, ON UPDATE and their SET actions inside a CREATE or ALTER belong to a foreign
        // key, not to a new statement.
        const bool referentialAction = ((node.isWord("DELETE") || node.isWord("UPDATE")) && previous.isWord("ON"))
                                       || (node.isWord("SET") && (previous.isWord("DELETE") || previous.isWord("UPDATE")));
        const bool partOfThisStatement = (node.isWord("SET") && first.isWord("UPDATE")) || referentialAction;
        if (beginsStatement(*node.token) && !partOfThisStatement)
            refuseSecondStatement();
    }
}

bool isLoneName(const std::vector<Token>& tokens)
{
    for (size_t k = 0; k < tokens.size(); ++k) {
        // Even positions must be names and odd ones dots: "Comanda" and "dbo.Comanda" pass, while
        // "dbo." fails because it has an even count.
        const bool expected = k % 2 == 0 ? isName(tokens[k]) : tokens[k].kind == TokenKind::Dot;
        if (!expected)
            return false;
    }
    return tokens.size() % 2 == 1;
}

Statement procedureCall(const std::vector<Token>& tokens, size_t begin)
{
    ProcedureCall call = readProcedureCall(tokens, begin);
    Statement statement;
    statement.kind = Statement::Kind::ProcedureCall;
    statement.name = std::move(call.name);
    statement.arguments = std::move(call.arguments);
    return statement;
}

Statement sql(QString text)
{
    Statement statement;
    statement.sql = std::move(text);
    return statement;
}

} // namespace

Statement translate(const QString& text)
{
    std::vector<Token> tokens = tokenize(text);
    dropFinalSemicolon(tokens);
    if (tokens.empty())
        throw db::DbError(db::kCommandTextError, QStringLiteral("Command text was not set for the command object."));
    const Token& first = tokens.front();
    // With EXEC, the name is read from the second token onward.
    if (first.isWord("EXEC") || first.isWord("EXECUTE"))
        return procedureCall(tokens, 1);
    // A #temp name alone is read as SELECT * FROM it, quoted for SQLite, and is marked as plain
    // SQL, so it is never taken for a procedure.
    if (first.kind == TokenKind::TempName && tokens.size() == 1)
        return sql(QStringLiteral("SELECT * FROM ") + quoteName(first.text));
    if (isLoneName(tokens)) {
        Nodes nodes = buildTree(tokens);
        Statement statement = sql(QStringLiteral("SELECT * FROM ") + printStatement(nodes));
        statement.kind = Statement::Kind::BareName;
        // The last part of a dotted name is kept, so the caller can check whether a procedure of
        // that name is registered.
        statement.name = tokens.back().text;
        return statement;
    }
    // A leading name that is not a lone name, such as "Fin_Dia 1, 2", is taken as a call without
    // EXEC, with its arguments from the first token's position.
    if (isName(first))
        return procedureCall(tokens, 0);
    const Nodes nodes = buildTree(tokens);
    checkOneStatement(nodes);
    return sql(printStatement(nodes));
}

} // namespace tsql
