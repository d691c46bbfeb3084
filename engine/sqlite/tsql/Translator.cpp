/*
 * Turns one statement text into a Statement by looking at its first tokens. EXEC or EXECUTE, or a
 * leading name, becomes a procedure call. A lone name becomes a SELECT of everything that keeps
 * the name. Anything else is nested, printed in SQLite's dialect and marked with its schema
 * effects. readStatement runs first, so every branch sees one checked statement without its final
 * ";".
 */
#include "engine/sqlite/tsql/Translator.h"

#include "engine/Database.h"
#include "engine/tsql/Keywords.h"
#include "engine/sqlite/tsql/Printer.h"
#include "engine/sqlite/tsql/ProcedureCall.h"
#include "engine/sqlite/tsql/SyntaxTree.h"
#include "engine/tsql/StatementText.h"

namespace tsql {

namespace {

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

Statement translate(const QString& text, const Catalog& catalog)
{
    const std::vector<Token> tokens = readStatement(text);
    if (tokens.empty())
        throw db::DbError(db::kCommandTextError, QStringLiteral("Command text was not set for the command object."));
    const Token& first = tokens.front();
    // begin is the index where the call's name starts: 1, past the keyword, here, and 0 for the
    // leading-name case below.
    if (first.isWord("EXEC") || first.isWord("EXECUTE"))
        return procedureCall(tokens, 1);
    // A lone #temp is not a name to isLoneName, so it gets its own SELECT with the name quoted
    // directly.
    if (first.kind == TokenKind::TempName && tokens.size() == 1)
        return sql(QStringLiteral("SELECT * FROM ") + quoteName(first.text));
    // Tested before the leading-name case, so a lone dbo.Terminal becomes a BareName rather than a
    // call; name keeps only the last part, Terminal.
    if (isLoneName(tokens)) {
        Nodes nodes = buildTree(tokens);
        Statement statement = sql(QStringLiteral("SELECT * FROM ") + printStatement(nodes, catalog));
        statement.kind = Statement::Kind::BareName;
        statement.name = tokens.back().text;
        return statement;
    }
    if (isName(first))
        return procedureCall(tokens, 0);
    const Nodes nodes = buildTree(tokens);
    std::optional<CatalogTable> created;
    Statement statement = sql(printStatement(nodes, catalog, &created));
    statement.changesSchema = first.isWord("CREATE") || first.isWord("DROP") || first.isWord("ALTER");
    statement.createdTemporary = std::move(created);
    // Only the exact three-node form DROP TABLE #t records the dropped table; any further node
    // leaves droppedTemporary empty.
    if (nodes.size() == 3 && first.isWord("DROP") && nodes[1].isWord("TABLE") && nodes[2].isKind(TokenKind::TempName))
        statement.droppedTemporary = nodes[2].token->text;
    return statement;
}

} // namespace tsql
