/*
 * Converts values the way the server reads them: date text in three layouts, day counts from a
 * 1900 base, and decimals rounded or scaled on their shortest decimal digits. Each date layout is
 * checked with digitsAt and shortNumber. withTime then reads any time part, and inRange applies
 * the datetime or smalldatetime range, rounding the latter to the minute. The decimal helpers
 * start from digitsOf, which takes the shortest round-trip digits of a double from std::to_chars.
 * So 2.675 is handled as the digits 2675, not as its binary value.
 */
#include "engine/sqlite/tsql/ServerValues.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tsql {

namespace {

// `count` digits at `pos`, or -1.
int digitsAt(QStringView text, qsizetype pos, qsizetype count)
{
    // Running past the text or meeting a non-digit gives -1.
    if (pos + count > text.size())
        return -1;
    int value = 0;
    for (qsizetype i = pos; i < pos + count; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return -1;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

// One or two digits at `pos`, moving past them; -1 when there are none.
int shortNumber(QStringView text, qsizetype& pos)
{
    // Two digits are taken when both are digits, else one: "7/" gives 7, "12/" gives 12.
    const bool two = digitsAt(text, pos, 2) >= 0;
    const int value = digitsAt(text, pos, two ? 2 : 1);
    if (value >= 0)
        pos += two ? 2 : 1;
    return value;
}

// h[h]:mm[:ss[.f[f[f]]]] filling the whole rest of the text.
std::optional<QTime> readTime(QStringView text, qsizetype pos)
{
    const int hour = shortNumber(text, pos);
    // The hour takes one or two digits, the minutes exactly two and the seconds, if present,
    // exactly two; a fraction must end the text.
    if (hour < 0 || pos >= text.size() || text[pos] != u':')
        return std::nullopt;
    const int minute = digitsAt(text, pos + 1, 2);
    pos += 3;
    int second = 0;
    int millis = 0;
    if (minute >= 0 && pos < text.size() && text[pos] == u':') {
        second = digitsAt(text, pos + 1, 2);
        pos += 3;
        if (second >= 0 && pos < text.size() && text[pos] == u'.') {
            const qsizetype digits = text.size() - pos - 1;
            if (digits < 1 || digits > 3)
                return std::nullopt;
            millis = digitsAt(text, pos + 1, digits);
            // Fraction digits are padded to milliseconds: ".5" gives 500, ".25" gives 250.
            for (qsizetype d = digits; d < 3; ++d)
                millis *= 10;
            pos = text.size();
        }
    }
    if (minute < 0 || second < 0 || millis < 0 || pos != text.size())
        return std::nullopt;
    const QTime time(hour, minute, second, millis);
    // QTime rejects an hour over 23 and minutes or seconds over 59.
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

std::optional<QDateTime> inRange(const QDateTime& moment, bool small)
{
    if (!moment.isValid())
        return std::nullopt;
    QDateTime result = moment;
    if (small) {
        const QTime time = result.time();
        result.setTime(QTime(time.hour(), time.minute()));
        // smalldatetime rounds to the nearest minute: 10:15:29.998 keeps 10:15, while 10:15:29.999
        // becomes 10:16, which may roll into the next day before the range test.
        if (time.second() * 1000 + time.msec() >= 29999)
            result = result.addSecs(60);
    }
    const QDateTime first = small ? QDateTime(QDate(1900, 1, 1), QTime(0, 0)) : QDateTime(QDate(1753, 1, 1), QTime(0, 0));
    const QDateTime last = small ? QDateTime(QDate(2079, 6, 6), QTime(23, 59))
                                 : QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999));
    if (result < first || result > last)
        return std::nullopt;
    return result;
}

std::optional<QDateTime> withTime(const QDate& date, QStringView text, qsizetype timeStart, bool small)
{
    if (!date.isValid())
        return std::nullopt;
    // No time part means midnight.
    if (timeStart >= text.size())
        return inRange(QDateTime(date, QTime(0, 0)), small);
    const std::optional<QTime> time = readTime(text, timeStart);
    if (!time)
        return std::nullopt;
    return inRange(QDateTime(date, *time), small);
}

// The shortest decimal digits of a double and the power of ten they are scaled by.
struct Digits {
    bool negative = false;
    std::string digits;  // without the point; no leading zeros
    int exponent = 0;    // value = digits * 10^exponent
};

std::optional<Digits> digitsOf(double value)
{
    // NaN and infinities have no digits.
    if (!std::isfinite(value))
        return std::nullopt;
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc())
        return std::nullopt;
    Digits result;
    const char* p = buffer;
    if (*p == '-') {
        result.negative = true;
        ++p;
    }
    int fraction = 0;
    bool point = false;
    // Example: "0.05" gives the digits "5", two fraction places and exponent -2. "1.5e+20" gives
    // "15" and exponent 20 - 1 = 19.
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.') {
            point = true;
            continue;
        }
        if (point)
            ++fraction;
        if (!(result.digits.empty() && *p == '0'))
            result.digits += *p;
    }
    int exponent = 0;
    if (p < end)
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    result.exponent = exponent - fraction;
    // Zero keeps no digits, so its exponent is set to 0.
    if (result.digits.empty())
        result.exponent = 0;
    return result;
}

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

} // namespace

std::optional<QDateTime> readServerDate(QStringView text, bool small)
{
    text = text.trimmed();
    // Empty or blank text gives the 1900 base day at midnight.
    if (text.isEmpty())
        return QDateTime(QDate(1900, 1, 1), QTime(0, 0));
    // yyyymmdd, then nothing or a blank and a time.
    if (digitsAt(text, 0, 8) >= 0 && (text.size() == 8 || (text[8] == u' ' && text.size() > 9)))
        return withTime(QDate(digitsAt(text, 0, 4), digitsAt(text, 4, 2), digitsAt(text, 6, 2)), text, 9, small);
    // yyyy-mm-ddThh:mm...
    if (text.size() > 11 && text[4] == u'-' && text[7] == u'-' && text[10] == u'T')
        return withTime(QDate(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2)), text, 11, small);
    // d/m/yyyy, then nothing or a blank and a time.
    qsizetype pos = 0;
    const int day = shortNumber(text, pos);
    if (day < 0 || pos >= text.size() || text[pos++] != u'/')
        return std::nullopt;
    const int month = shortNumber(text, pos);
    if (month < 0 || pos >= text.size() || text[pos++] != u'/')
        return std::nullopt;
    const int year = digitsAt(text, pos, 4);
    pos += 4;
    // After the year only the end, or a blank followed by more text, may come. When the text ends
    // there, the time start of pos + 1 lies past the end and means midnight.
    if (year < 0 || (pos < text.size() && (text[pos] != u' ' || pos + 1 == text.size())))
        return std::nullopt;
    return withTime(QDate(year, month, day), text, pos + 1, small);
}

std::optional<QDateTime> dateFromDays(double days, bool small)
{
    // Large counts are refused before the multiplication to milliseconds. A fraction is a time of
    // day: 1.5 is noon of the day after the base.
    if (!std::isfinite(days) || std::abs(days) > 3e6)
        return std::nullopt;
    const QDateTime base(QDate(1900, 1, 1), QTime(0, 0));
    return inRange(base.addMSecs(std::llround(days * 86400000.0)), small);
}

QString storedDate(const QDateTime& moment)
{
    // Milliseconds are written only when nonzero.
    return moment.toString(moment.time().msec() ? QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")
                                                : QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

double roundDecimal(double value, int scale)
{
    const std::optional<Digits> d = digitsOf(value);
    // Values that already have at most `scale` decimals, and scales outside the power table, come
    // back unchanged.
    if (!d || -d->exponent <= scale || scale < 0 || scale > 22)
        return value;
    const size_t drop = size_t(-d->exponent - scale);
    // Dropping more digits than exist means the value is below a tenth of the last kept place, so
    // it rounds to 0.
    if (drop > d->digits.size())
        return 0;
    const std::string kept = d->digits.substr(0, d->digits.size() - drop);
    __int128 units = 0;
    for (char c : kept)
        units = units * 10 + (c - '0');
    // Rounds half away from zero on the first dropped digit: 2.675 at scale 2 keeps 267, sees 5
    // and gives 2.68.
    if (d->digits[kept.size()] >= '5')
        ++units;
    const std::optional<double> rounded = decimalValue(d->negative ? -units : units, scale);
    return rounded ? *rounded : value;
}

std::optional<ShortDecimal> shortDecimal(double value, int maxScale)
{
    const std::optional<Digits> d = digitsOf(value);
    // More than 17 digits might not fit the int64 units. A positive exponent is multiplied in with
    // an overflow check, so 1.5e3 gives 1500 at scale 0.
    if (!d || d->digits.size() > 17)
        return std::nullopt;
    std::int64_t units = 0;
    for (char c : d->digits)
        units = units * 10 + (c - '0');
    int scale = -d->exponent;
    for (; scale < 0; ++scale) {
        if (units > 922337203685477580LL)
            return std::nullopt;
        units *= 10;
    }
    if (scale > maxScale)
        return std::nullopt;
    return ShortDecimal{d->negative ? -units : units, scale};
}

std::optional<double> decimalValue(__int128 units, int scale)
{
    constexpr __int128 kExact = __int128(1) << 53;
    // Units below 2^53 convert to double exactly, and every power in the table is an exact double,
    // so the quotient is correctly rounded.
    if (units >= kExact || units <= -kExact || scale < 0 || scale > 22)
        return std::nullopt;
    return double(units) / kPowersOfTen[scale];
}

qsizetype characterCount(std::string_view utf8)
{
    qsizetype count = 0;
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which is one per code
    // point.
    for (unsigned char c : utf8)
        count += (c & 0xC0) != 0x80;
    return count;
}

} // namespace tsql
