/*
 * Checks a statement text before either engine runs it. readStatement tokenizes the text, drops
 * one trailing ";" and refuses any other ";". It then checks the nesting depth and that no second
 * statement follows outside parentheses. Every refusal is a DbError with SQL state 42000, and
 * lexer errors are rethrown with their own description. isName and isLoneName classify tokens for
 * the translator.
 */
#include "engine/tsql/StatementText.h"

#include "engine/Database.h"
#include "engine/tsql/Keywords.h"

namespace tsql {

namespace {

[[noreturn]] void refuse(const QString& message, qint32 nativeError = 0)
{
    throw db::DbError(db::kCommandTextError, message, {{QStringLiteral("42000"), nativeError, message}});
}

[[noreturn]] void refuseSecondStatement()
{
    refuse(QStringLiteral("A command text may hold only one statement."));
}

bool isSetOperator(const Token& token)
{
    return token.isWord("UNION") || token.isWord("ALL") || token.isWord("EXCEPT") || token.isWord("INTERSECT");
}

// The server runs statements written one after another without ";" as a
// batch; a text here is one statement, so a second one is refused. Only
// what stands outside parentheses counts.
void checkOneStatement(const std::vector<Token>& tokens)
{
    const Token& first = tokens.front();
    // INSERT ... SELECT, CREATE ... AS SELECT and WITH ... SELECT hold one statement of their own.
    int innerStatements = (first.isWord("INSERT") || first.isWord("CREATE") || first.isWord("WITH")) ? 1 : 0;
    int depth = 0;
    for (size_t k = 1; k < tokens.size(); ++k) {
        const Token& token = tokens[k];
        if (token.kind == TokenKind::LeftParen)
            ++depth;
        else if (token.kind == TokenKind::RightParen)
            --depth;
        // Only top-level words count; SELECTs inside parentheses are subqueries.
        if (depth > 0 || token.kind != TokenKind::Word)
            continue;
        const Token& previous = tokens[k - 1];
        if (token.isWord("SELECT")) {
            // A SELECT after UNION, ALL, EXCEPT or INTERSECT continues the same query. So SELECT a
            // UNION SELECT b passes, but SELECT a SELECT b is refused.
            if (isSetOperator(previous) || innerStatements-- > 0)
                continue;
            refuseSecondStatement();
        }
        if (token.isWord("VALUES") && first.isWord("INSERT")) {
            // After VALUES no further SELECT is allowed: INSERT t VALUES (1) SELECT 2 is refused.
            innerStatements = 0;
            continue;
        }
        const bool withsStatement = first.isWord("WITH") && innerStatements-- > 0;
        // ON DELETE, ON UPDATE and a SET that follows them, as in ON DELETE SET NULL, belong to a
        // key definition, not to a new statement.
        const bool referentialAction = ((token.isWord("DELETE") || token.isWord("UPDATE")) && previous.isWord("ON"))
                                       || (token.isWord("SET") && (previous.isWord("DELETE") || previous.isWord("UPDATE")));
        // SAVEPOINT after TO or RELEASE names a savepoint rather than starting a statement.
        const bool savepoint = token.isWord("SAVEPOINT") && (previous.isWord("TO") || previous.isWord("RELEASE"));
        const bool partOfThisStatement =
            (token.isWord("SET") && first.isWord("UPDATE")) || referentialAction || savepoint || withsStatement;
        if (beginsStatement(token) && !partOfThisStatement)
            refuseSecondStatement();
    }
}

void checkNesting(const std::vector<Token>& tokens)
{
    int depth = 0;
    for (const Token& token : tokens) {
        // CASE ... END counts like a parenthesis pair. With kMaxNesting at 64, the 65th open level
        // is refused with native error 191.
        if (token.kind == TokenKind::LeftParen || token.isWord("CASE"))
            ++depth;
        else if (token.kind == TokenKind::RightParen || token.isWord("END"))
            --depth;
        if (depth > kMaxNesting)
            refuse(QStringLiteral("Some part of your SQL statement is nested too deeply. Rewrite the query or break "
                                  "it up into smaller queries."),
                   191);
    }
}

} // namespace

bool isName(const Token& token)
{
    return token.kind == TokenKind::QuotedName || (token.kind == TokenKind::Word && !isReserved(token));
}

bool isLoneName(const std::vector<Token>& tokens)
{
    for (size_t k = 0; k < tokens.size(); ++k) {
        // Names sit at even positions and dots at odd ones, and the count must be odd: a.b.c
        // passes, a. does not. A temp name, a reserved word or an empty list fails.
        const bool expected = k % 2 == 0 ? isName(tokens[k]) : tokens[k].kind == TokenKind::Dot;
        if (!expected)
            return false;
    }
    return tokens.size() % 2 == 1;
}

std::vector<Token> readStatement(const QString& text)
{
    std::vector<Token> tokens;
    try {
        tokens = tokenize(text);
    } catch (const db::DbError& error) {
        refuse(error.description());
    }
    // Only one trailing ";" is dropped, so "SELECT 1;;" still holds one and is refused below.
    if (!tokens.empty() && tokens.back().kind == TokenKind::Semicolon)
        tokens.pop_back();
    for (const Token& token : tokens)
        if (token.kind == TokenKind::Semicolon)
            refuseSecondStatement();
    // Empty input returns before the checks, which read tokens.front().
    if (tokens.empty())
        return tokens;
    checkNesting(tokens);
    checkOneStatement(tokens);
    return tokens;
}

} // namespace tsql
