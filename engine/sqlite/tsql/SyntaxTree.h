#pragma once

// Tokens nested by their parentheses: what the printer walks.

#include "engine/tsql/Tokenizer.h"

#include <vector>

namespace tsql {

struct Node {
    const Token* token = nullptr;  // the token, or the "(" of a group
    const Token* close = nullptr;  // the ")" of a group
    std::vector<Node> children;    // what the group holds

    bool isGroup() const { return close != nullptr; }
    bool isKind(TokenKind kind) const { return !isGroup() && token->kind == kind; }
    bool isWord(const char* upperWord) const { return !isGroup() && token->isWord(upperWord); }
    bool isOperator(const char* op) const { return !isGroup() && token->isOperator(op); }
};

using Nodes = std::vector<Node>;

// A name: [quoted], #temp, or a word that is not reserved.
bool isName(const Node& node);

// Throws db::DbError (kCommandTextError) for parentheses that do not pair.
Nodes buildTree(const std::vector<Token>& tokens);

} // namespace tsql
