#pragma once

// The T-SQL words the translator must tell apart from names.

#include "engine/tsql/Tokenizer.h"

namespace tsql {

// Words that begin a statement (SELECT, UPDATE, SAVEPOINT...).
bool beginsStatement(const Token& token);
// Reserved words: never a column, table or procedure name.
bool isReserved(const Token& token);
// Reserved words that are also functions when a "(" follows: LEFT(, CAST(...
bool isFunctionKeyword(const Token& token);
// A type of text column: char, varchar, nchar, nvarchar, text, ntext.
bool isTextType(const Token& token);
// A type of whole-number column: int, integer, bigint, smallint, tinyint.
bool isIntegerType(const Token& token);

} // namespace tsql
