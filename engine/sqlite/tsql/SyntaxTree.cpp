/*
 * Nests a flat token list by its parentheses. buildTree runs fill over the whole list at the top
 * level, and fill calls itself for each "(" so that the group's node holds its inner nodes as
 * children and points at its closing token. Nodes point into the caller's token vector, so the
 * tree stays valid only while that vector lives unchanged.
 */
#include "engine/sqlite/tsql/SyntaxTree.h"

#include "engine/Database.h"
#include "engine/tsql/Keywords.h"

namespace tsql {

namespace {

[[noreturn]] void unpaired(const Token& token)
{
    throw db::DbError(db::kCommandTextError, QStringLiteral("Incorrect syntax near '%1'.").arg(token.text));
}

// Fills `into` from tokens[pos] up to the ")" closing the group, or the end.
size_t fill(const std::vector<Token>& tokens, size_t pos, Nodes& into, bool inGroup)
{
    while (pos < tokens.size()) {
        const Token& token = tokens[pos];
        if (token.kind == TokenKind::RightParen) {
            // At the top level a ")" closes nothing, so "a )" throws here.
            if (!inGroup)
                unpaired(token);
            return pos;
        }
        Node node;
        node.token = &token;
        ++pos;
        if (token.kind == TokenKind::LeftParen) {
            pos = fill(tokens, pos, node.children, true);
            // For "( a" the inner call runs off the end and returns 2, equal to the size, so the
            // unclosed "(" is reported.
            if (pos >= tokens.size())
                unpaired(token);
            node.close = &tokens[pos++];
        }
        into.push_back(std::move(node));
    }
    return pos;
}

} // namespace

bool isName(const Node& node)
{
    if (node.isGroup())
        return false;
    const Token& token = *node.token;
    return token.kind == TokenKind::QuotedName || token.kind == TokenKind::TempName
           || (token.kind == TokenKind::Word && !isReserved(token));
}

Nodes buildTree(const std::vector<Token>& tokens)
{
    Nodes nodes;
    fill(tokens, 0, nodes, false);
    return nodes;
}

} // namespace tsql
