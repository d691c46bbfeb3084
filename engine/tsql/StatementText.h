#pragma once

// What both engines require of a statement text before it runs: one
// statement (a final ";" allowed), readable by the lexer, nested no deeper
// than the parser goes.

#include "engine/tsql/Tokenizer.h"

#include <QString>

#include <vector>

namespace tsql {

// Parentheses and CASE ... END inside one another.
inline constexpr int kMaxNesting = 64;

// The tokens of the one statement the text holds, its final ";" dropped.
// Throws db::DbError (kCommandTextError, SQL state 42000) for a text the
// lexer cannot read, one holding a second statement, and one nested deeper
// than kMaxNesting. An empty text gives no tokens.
std::vector<Token> readStatement(const QString& text);

// A name that is not a reserved word: Comanda, [Fecha Cierre].
bool isName(const Token& token);

// Tokens that only name an object, perhaps qualified: Vw_Empleados, dbo.Terminal.
bool isLoneName(const std::vector<Token>& tokens);

} // namespace tsql
