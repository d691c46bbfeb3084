/*
 * Supplies the SQLite functions, collation and window aggregate that translated T-SQL statements
 * call, so that arithmetic, text order, LIKE and column writes follow the server's rules. Each
 * callback reads its sqlite3_value arguments and converts them through ServerValues and
 * SpanishText. It then sets a result, or an error message with an SQLite error code.
 * registerFunctions must run on a connection before translated statements use these names, and it
 * replaces SQLite's own like and sum. The sum aggregate keeps an exact decimal total beside a
 * floating one in SQLite's per-group memory, and like keeps a parsed pattern as SQLite auxiliary
 * data.
 */
#include "engine/sqlite/tsql/SqlFunctions.h"

#include "engine/sqlite/SqliteConnection.h"
#include "engine/sqlite/tsql/ServerValues.h"
#include "engine/sqlite/tsql/SpanishText.h"
#include "engine/sqlite/tsql/Translator.h"

#include <QDateTime>

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace tsql {

namespace {

std::string_view textOf(sqlite3_value* value)
{
    // The text is taken before its byte count, since converting a number or NULL to text can
    // change that count. A null pointer gives an empty view.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return std::string_view(bytes ? bytes : "", static_cast<size_t>(sqlite3_value_bytes(value)));
}

bool isNumber(int type)
{
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// A text read as the server converts it to a number: blanks around, a sign,
// digits; an empty text is 0.
template <typename Number>
bool readNumber(std::string_view text, Number& value)
{
    text = trimmed(text);
    // value is zeroed first, so an empty or all-blank text reads as 0.
    value = 0;
    if (text.empty())
        return true;
    // from_chars rejects a leading +, so it is dropped here. end must reach the text's end, so "
    // 12a" fails while " +12 " gives 12.
    if (text.front() == '+')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

void conversionFailed(sqlite3_context* context, std::string_view text, bool toWhole)
{
    // Only the whole-number message quotes the text. Both messages carry SQLITE_MISMATCH, set
    // after the message.
    const std::string message = toWhole
        ? "Conversion failed when converting the varchar value '" + std::string(text) + "' to data type int."
        : std::string("Error converting data type varchar to float.");
    sqlite3_result_error(context, message.c_str(), -1);
    sqlite3_result_error_code(context, SQLITE_MISMATCH);
}

// Numbers written with few decimals add as the decimals they are, as the
// server adds its decimal and money values: 0.1 + 0.2 is 0.3.
double addDecimals(double a, double b)
{
    // Up to 15 decimals are tried. A value shortDecimal cannot hold falls back to plain double
    // addition.
    const std::optional<ShortDecimal> x = shortDecimal(a, 15);
    const std::optional<ShortDecimal> y = shortDecimal(b, 15);
    if (!x || !y)
        return a + b;
    // Both values are brought to the larger scale. For 1.25 + 0.5, that is 125 and 5 at scales 2
    // and 1, so 125 + 50 = 175 hundredths, which is 1.75.
    const int scale = std::max(x->scale, y->scale);
    __int128 sum = __int128(x->units) * __int128(std::pow(10.0, scale - x->scale))
                   + __int128(y->units) * __int128(std::pow(10.0, scale - y->scale));
    // When decimalValue cannot give the sum exactly, the plain double sum is used.
    return decimalValue(sum, scale).value_or(a + b);
}

void addNumbers(sqlite3_context* context, sqlite3_value* a, sqlite3_value* b)
{
    // Two integers add as bigint, with an overflow check. Any float makes both sides doubles.
    if (sqlite3_value_type(a) == SQLITE_INTEGER && sqlite3_value_type(b) == SQLITE_INTEGER) {
        sqlite3_int64 sum = 0;
        if (__builtin_add_overflow(sqlite3_value_int64(a), sqlite3_value_int64(b), &sum)) {
            sqlite3_result_error(context, "Arithmetic overflow error converting expression to data type bigint.", -1);
            return;
        }
        sqlite3_result_int64(context, sum);
        return;
    }
    sqlite3_result_double(context, addDecimals(sqlite3_value_double(a), sqlite3_value_double(b)));
}

// The text operand takes the number's type, as the server converts it.
void addTextToNumber(sqlite3_context* context, sqlite3_value* text, sqlite3_value* number, bool textFirst)
{
    // The text must read as the number's own type: against an integer, '1.5' fails with the int
    // message, while against a float it reads as 1.5.
    const std::string_view digits = textOf(text);
    if (sqlite3_value_type(number) == SQLITE_INTEGER) {
        sqlite3_int64 value = 0;
        if (!readNumber(digits, value))
            return conversionFailed(context, digits, true);
        sqlite3_int64 sum = 0;
        if (__builtin_add_overflow(value, sqlite3_value_int64(number), &sum)) {
            sqlite3_result_error(context, "Arithmetic overflow error converting expression to data type bigint.", -1);
            return;
        }
        sqlite3_result_int64(context, sum);
        return;
    }
    double value = 0;
    if (!readNumber(digits, value))
        return conversionFailed(context, digits, false);
    const double other = sqlite3_value_double(number);
    sqlite3_result_double(context, textFirst ? addDecimals(value, other) : addDecimals(other, value));
}

void add(sqlite3_context* context, int, sqlite3_value** argv)
{
    sqlite3_value* a = argv[0];
    sqlite3_value* b = argv[1];
    const int typeA = sqlite3_value_type(a);
    const int typeB = sqlite3_value_type(b);
    // NULL comes before any conversion, so NULL + 'x' is NULL rather than an error.
    if (typeA == SQLITE_NULL || typeB == SQLITE_NULL) {
        sqlite3_result_null(context);
    } else if (isNumber(typeA) && isNumber(typeB)) {
        addNumbers(context, a, b);
    } else if (isNumber(typeA)) {
        addTextToNumber(context, b, a, false);
    } else if (isNumber(typeB)) {
        addTextToNumber(context, a, b, true);
    } else {
        // Neither side is a number, so both are taken as text and joined: '1' + '2' is '12'.
        const std::string_view left = textOf(a);
        const std::string_view right = textOf(b);
        // Short texts are joined on the stack; SQLite copies the result.
        char small[256];
        std::string large;
        const size_t size = left.size() + right.size();
        char* joined = small;
        // A join of exactly 256 bytes still fits on the stack; only longer joins allocate.
        if (size > sizeof small) {
            large.resize(size);
            joined = large.data();
        }
        std::memcpy(joined, left.data(), left.size());
        std::memcpy(joined + left.size(), right.data(), right.size());
        // SQLITE_TRANSIENT makes SQLite copy the bytes before either buffer goes out of scope.
        sqlite3_result_text64(context, joined, size, SQLITE_TRANSIENT, SQLITE_UTF8);
    }
}


void fail(sqlite3_context* context, const char* message, int code)
{
    sqlite3_result_error(context, message, -1);
    sqlite3_result_error_code(context, code);
}

// tsql_datetime(value, small): a value written to a datetime (smalldatetime) column.
void writeDate(sqlite3_context* context, int, sqlite3_value** argv)
{
    // Any nonzero second argument means smalldatetime.
    const bool small = sqlite3_value_int(argv[1]) != 0;
    std::optional<QDateTime> moment;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        return sqlite3_result_null(context);
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        // A number counts days since 1900-01-01, so 1.5 becomes 1900-01-02T12:00:00.
        moment = dateFromDays(sqlite3_value_double(argv[0]), small);
        break;
    case SQLITE_TEXT: {
        const std::string_view text = textOf(argv[0]);
        moment = readServerDate(QString::fromUtf8(text.data(), qsizetype(text.size())), small);
        break;
    }
    // A blob leaves moment empty and fails below.
    default:
        break;
    }
    if (!moment)
        return fail(context, kDateConversionError, SQLITE_MISMATCH);
    const QByteArray stored = storedDate(*moment).toUtf8();
    sqlite3_result_text(context, stored.constData(), int(stored.size()), SQLITE_TRANSIENT);
}

// tsql_decimal(value, scale): a value written to a money or decimal column,
// rounded to its scale, halves away from zero.
void writeDecimal(sqlite3_context* context, int, sqlite3_value** argv)
{
    sqlite3_value* value = argv[0];
    const int scale = sqlite3_value_int(argv[1]);
    double number = 0;
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return sqlite3_result_null(context);
    case SQLITE_INTEGER:
        number = double(sqlite3_value_int64(value));
        break;
    case SQLITE_FLOAT:
        number = sqlite3_value_double(value);
        break;
    default:
        // Texts must read as a finite number; from_chars accepts inf and nan, which isfinite turns
        // away.
        if (!readNumber(textOf(value), number) || !std::isfinite(number))
            return fail(context, "Error converting data type varchar to numeric.", SQLITE_MISMATCH);
        break;
    }
    // Every scale is held to money's limit. The check comes before rounding, and integers are
    // checked as well.
    if (std::abs(number) > 922337203685477.5807)
        return fail(context, "Arithmetic overflow error converting numeric to data type money.", SQLITE_RANGE);
    // A whole number stays an SQLite integer instead of becoming a real.
    if (sqlite3_value_type(value) == SQLITE_INTEGER)
        return sqlite3_result_int64(context, sqlite3_value_int64(value));
    // Halves go away from zero: 1.005 at scale 2 gives 1.01, and -1.005 gives -1.01.
    sqlite3_result_double(context, roundDecimal(number, scale));
}

// tsql_text(value, length): a value written to a char(n) or varchar(n)
// column. Only blanks may be cut; anything more is the server's truncation error.
void writeText(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    // length counts characters, not bytes, so ñ counts as one.
    const qsizetype length = sqlite3_value_int64(argv[1]);
    std::string_view text = textOf(argv[0]);
    if (characterCount(text) > length) {
        // Blanks are cut one at a time, and only while the text is too long. 'ab  ' into char(3)
        // keeps 'ab ', while 'abcd' fails because it has no blank to give.
        while (!text.empty() && text.back() == ' ' && characterCount(text) > length)
            text.remove_suffix(1);
        if (characterCount(text) > length)
            return fail(context, kTruncationError, SQLITE_TOOBIG);
    }
    sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// sum(): whole numbers add as whole numbers; numbers written with few
// decimals (money and decimal columns) add as the decimals they are, so that
// 0.1 and 0.2 sum to 0.3 as on the server; any other number turns the sum
// into a floating-point one.
// Zeroed by SQLite when a group begins. SQLite's memory for it is aligned to
// 8 bytes only, so it is copied in and out rather than used in place.
struct Sum {
    bool any;          // a value was seen
    bool real;         // a non-whole value was seen
    bool inexact;      // a value with too many decimals: `floating` holds the sum
    int scale;
    __int128 units;    // the sum in 10^-scale
    double floating;
    std::int64_t count;  // values in the window
};
// Being trivial, SQLite's zeroed bytes form a valid empty Sum, and memcpy may copy it.
static_assert(std::is_trivial_v<Sum>);

// sign is 1 for a value entering the window and -1 for one leaving it. Both the exact units and
// the floating sum move, so either one can be reported.
void addToSum(Sum* sum, sqlite3_value* value, int sign, int type)
{
    sum->any = true;
    sum->count += sign;
    if (type == SQLITE_INTEGER) {
        const std::int64_t whole = sqlite3_value_int64(value);
        // A whole value is scaled to the current decimals: 3 at scale 2 adds 300 units.
        sum->units += sign * __int128(whole) * __int128(std::pow(10.0, sum->scale));
        sum->floating += sign * double(whole);
        return;
    }
    sum->real = true;
    const double number = sqlite3_value_double(value);
    sum->floating += sign * number;
    // Only up to 9 decimals are kept exactly. A value with more sets inexact, which nothing here
    // clears, so the group then reports its floating sum.
    const std::optional<ShortDecimal> decimal = shortDecimal(number, 9);
    if (!decimal) {
        sum->inexact = true;
        return;
    }
    // A finer value raises the scale of the total. With 1 held at scale 0, adding 0.25 ({25, 2})
    // turns units into 100 at scale 2, then adds 25 for 125, which reads as 1.25.
    if (decimal->scale > sum->scale) {
        sum->units *= __int128(std::pow(10.0, decimal->scale - sum->scale));
        sum->scale = decimal->scale;
    }
    sum->units += sign * __int128(decimal->units) * __int128(std::pow(10.0, sum->scale - decimal->scale));
}

void addToSum(sqlite3_context* context, sqlite3_value* value, int sign)
{
    // The first call for a group allocates and zeroes the state. A null return means no memory,
    // and the value is dropped.
    void* state = sqlite3_aggregate_context(context, sizeof(Sum));
    // Text that looks numeric takes its number type, so '5' adds as 5. NULLs are skipped and do
    // not set any.
    const int type = sqlite3_value_numeric_type(value);
    if (!state || type == SQLITE_NULL)
        return;
    Sum sum;
    std::memcpy(&sum, state, sizeof sum);
    addToSum(&sum, value, sign, type);
    std::memcpy(state, &sum, sizeof sum);
}

void sumStep(sqlite3_context* context, int, sqlite3_value** argv) { addToSum(context, argv[0], 1); }
void sumInverse(sqlite3_context* context, int, sqlite3_value** argv) { addToSum(context, argv[0], -1); }

void sumValue(sqlite3_context* context)
{
    // Size 0 allocates nothing, so a group that never stepped has no state and sums to NULL.
    const void* state = sqlite3_aggregate_context(context, 0);
    if (!state)
        return sqlite3_result_null(context);
    Sum copy;
    std::memcpy(&copy, state, sizeof copy);
    const Sum* sum = &copy;
    // count falls to 0 once every value has left the window, which gives NULL, as does a group
    // holding only NULLs.
    if (!sum->any || sum->count == 0)
        return sqlite3_result_null(context);
    // With no non-whole value the scale is still 0, so units is the plain integer sum; a sum
    // outside int64 is an error.
    if (!sum->real) {
        if (sum->units > INT64_MAX || sum->units < INT64_MIN)
            return sqlite3_result_error(context, "integer overflow", -1);
        return sqlite3_result_int64(context, std::int64_t(sum->units));
    }
    // The result is exact when every value fitted and decimalValue can express the total;
    // otherwise it is the running double.
    const std::optional<double> exact = sum->inexact ? std::nullopt : decimalValue(sum->units, sum->scale);
    sqlite3_result_double(context, exact.value_or(sum->floating));
}

void getdate(sqlite3_context* context, int, sqlite3_value**)
{
    const QByteArray now = currentDateTimeText().toUtf8();
    sqlite3_result_text(context, now.constData(), static_cast<int>(now.size()), SQLITE_TRANSIENT);
}

int collate(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    // SQLite passes byte lengths, so the texts need no terminator.
    return compareSpanish(std::string_view(static_cast<const char*>(a), static_cast<size_t>(lengthA)),
                          std::string_view(static_cast<const char*>(b), static_cast<size_t>(lengthB)));
}

void deletePattern(void* pattern)
{
    delete static_cast<LikePattern*>(pattern);
}

// SQLite calls like(pattern, text[, escape]) for "text LIKE pattern [ESCAPE e]".
void like(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    // A NULL pattern, text or escape gives NULL.
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return sqlite3_result_null(context);
    if (argc == 3) {
        const std::string_view escape = textOf(argv[2]);
        const QString escapeText = QString::fromUtf8(escape.data(), static_cast<qsizetype>(escape.size()));
        // The escape must be exactly one UTF-16 unit, so a character beyond the Basic Multilingual
        // Plane is refused.
        if (escapeText.size() != 1)
            return sqlite3_result_error(context, "The invalid escape character was specified in a LIKE predicate.", -1);
        // A pattern with an escape is parsed on every call; only the two-argument form uses the
        // cache.
        const LikePattern pattern(textOf(argv[0]), escapeText.front().unicode());
        return sqlite3_result_int(context, pattern.matches(textOf(argv[1])));
    }
    // A pattern that stays the same for the statement is read once.
    if (auto* cached = static_cast<LikePattern*>(sqlite3_get_auxdata(context, 0)))
        return sqlite3_result_int(context, cached->matches(textOf(argv[1])));
    // SQLite keeps auxdata slot 0 only while argument 0 stays the same constant, so a pattern that
    // changes per row is parsed each time.
    auto pattern = std::make_unique<LikePattern>(textOf(argv[0]));
    sqlite3_result_int(context, pattern->matches(textOf(argv[1])));
    // The match is taken first: once handed over, the pattern is SQLite's to free with
    // deletePattern, possibly at once.
    sqlite3_set_auxdata(context, 0, pattern.release(), deletePattern);
}

} // namespace

void registerFunctions(sqlite3* handle)
{
    // Same inputs give the same result and cause no side effects, which is what these flags tell
    // SQLite.
    const int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function_v2(handle, kAddFunction, 2, pure, nullptr, add, nullptr, nullptr, nullptr);
    // getdate lacks SQLITE_DETERMINISTIC because each call reads the clock.
    sqlite3_create_function_v2(handle, "getdate", 0, SQLITE_UTF8 | SQLITE_INNOCUOUS, nullptr, getdate, nullptr,
                               nullptr, nullptr);
    sqlite3_create_collation_v2(handle, kTextCollation, SQLITE_UTF8, nullptr, collate, nullptr);
    // Both argument counts replace SQLite's own like, so every LIKE on this connection uses the
    // Spanish folding and the server's pattern syntax.
    sqlite3_create_function_v2(handle, "like", 2, pure, nullptr, like, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(handle, "like", 3, pure, nullptr, like, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(handle, kWriteDateFunction, 2, pure, nullptr, writeDate, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(handle, kWriteDecimalFunction, 2, pure, nullptr, writeDecimal, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(handle, kWriteTextFunction, 2, pure, nullptr, writeText, nullptr, nullptr, nullptr);
    // This replaces the built-in sum. sumValue serves as both the final and the running value, and
    // sumInverse lets a window drop rows.
    sqlite3_create_window_function(handle, "sum", 1, pure, nullptr, sumStep, sumValue, sumValue, sumInverse, nullptr);
}

QString currentDateTimeText()
{
    // The value is local time, not UTC.
    return QDateTime::currentDateTime().toString(QLatin1String(sqlite_engine::kDateTimeFormat));
}

} // namespace tsql
