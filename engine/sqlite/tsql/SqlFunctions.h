#pragma once

// The functions and collation that translated statements rely on.

#include <QString>

struct sqlite3;

namespace tsql {

inline constexpr const char* kWriteDateFunction = "tsql_datetime";
inline constexpr const char* kWriteDecimalFunction = "tsql_decimal";
inline constexpr const char* kWriteTextFunction = "tsql_text";

inline constexpr const char* kDateConversionError =
    "Conversion failed when converting date and/or time from character string.";
inline constexpr const char* kTruncationError = "String or binary data would be truncated.";

// tsql_add(a, b): T-SQL's "+". Two texts join, numbers add (those written
// with few decimals exactly, as decimals), a NULL gives NULL; a text added to
// a number must read as that number's type, else the statement fails with
// SQLITE_MISMATCH ("Conversion failed when converting the varchar value ...").
// Values written to typed columns (the translator wraps them):
//   tsql_datetime(value, small): a date as the server reads it, stored as
//   yyyy-MM-ddTHH:mm:ss; else kDateConversionError (SQLITE_MISMATCH).
//   tsql_decimal(value, scale): rounded to the column's scale, halves away
//   from zero; a text that is no number fails (SQLITE_MISMATCH).
//   tsql_text(value, length): trailing blanks beyond the length are cut;
//   anything more is kTruncationError (SQLITE_TOOBIG).
// sum(x): whole numbers and short decimals (money) add exactly.
// getdate(): the local date and time as currentDateTimeText() gives it.
// ES_CI: the collation of descriptive texts (compareSpanish).
// like(pattern, text[, escape]): the server's LIKE with ES_CI's case folding.
void registerFunctions(sqlite3* handle);

// The local date and time in the engine's one form (sqlite_engine::kDateTimeFormat).
QString currentDateTimeText();

} // namespace tsql
