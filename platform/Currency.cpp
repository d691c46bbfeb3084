/*
 * Converts between the fixed-point amount, doubles and decimal text. fromDouble and parse both
 * round to ten-thousandths and refuse values past the 64-bit range: fromDouble by throwing, parse
 * by returning false. toString rounds the stored units to fewer decimals, and toShortString trims
 * trailing zeros from that text.
 */
#include "platform/Currency.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

Currency Currency::fromDouble(double value)
{
    // 2 to the 63rd, the first magnitude past the 64-bit range.
    constexpr double kLimit = 9223372036854775808.0;
    // std::round takes halves away from zero.
    const double units = std::round(value * kScale);
    // Written as a negated less-than so that NaN, which compares false, also throws, as does
    // infinity.
    if (!(std::fabs(units) < kLimit))
        throw CurrencyRangeError("The amount " + std::to_string(value) + " is beyond the currency range.");
    return Currency(static_cast<std::int64_t>(units));
}

bool Currency::parse(const QString& text, Currency& out)
{
    const QString trimmed = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed[i] == '-' || trimmed[i] == '+'))
        negative = trimmed[i++] == '-';
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    int fractionDigits = 0;
    bool anyDigit = false;
    bool point = false;
    for (; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        // A second point falls to the else branch and fails the parse.
        if (c == '.' && !point) {
            point = true;
        } else if (c >= u'0' && c <= u'9') {
            const int digit = c.unicode() - u'0';
            anyDigit = true;
            if (!point) {
                // Checked before multiplying, which keeps whole far below the 64-bit limit; the
                // exact range test comes after the loop.
                if (whole > 900'000'000'000'000LL)
                    return false;
                whole = whole * 10 + digit;
            } else if (fractionDigits < 4) {
                fraction = fraction * 10 + digit;
                ++fractionDigits;
            } else if (fractionDigits == 4) {
                // Only the fifth decimal decides the rounding; later decimals are read and
                // dropped. Example: "12.34567" gives fraction 3456, and the 7 rounds it to 3457.
                if (digit >= 5)
                    ++fraction;
                ++fractionDigits;
            }
        } else {
            return false;
        }
    }
    // Text with no digit at all, such as "", "-" or ".", is refused.
    if (!anyDigit)
        return false;
    // Scales short fractions up to four digits: "3.5" gives fraction 5, then 5000. A 9999 rounded
    // up becomes 10000 and carries into the whole part below, so "0.99995" gives 10000 units, that
    // is 1.
    for (int d = std::min(fractionDigits, 4); d < 4; ++d)
        fraction *= 10;
    // Dividing instead of multiplying keeps the test itself from overflowing.
    if (whole > (std::numeric_limits<std::int64_t>::max() - fraction) / kScale)
        return false;
    const std::int64_t units = whole * kScale + fraction;
    // Negation cannot overflow, because the positive range has already been checked.
    out = Currency(negative ? -units : units);
    return true;
}

QString Currency::toString(int decimals) const
{
    decimals = std::clamp(decimals, 0, 4);
    std::int64_t step = 1;
    // step is the number of units dropped: 100 for two decimals.
    for (int d = decimals; d < 4; ++d)
        step *= 10;
    std::int64_t magnitude = std::llabs(units_);
    // Example with two decimals: 12345 units (1.2345) gives 123 with 45 left over; 45 is below
    // half of 100, so the result is 123, shown as "1.23". 12350 gives 124.
    magnitude = magnitude / step + (magnitude % step * 2 >= step ? 1 : 0); // halves away from zero
    std::int64_t scale = 1;
    for (int d = 0; d < decimals; ++d)
        scale *= 10;
    QString text = QString::number(magnitude / scale);
    if (decimals > 0)
        text += '.' + QString::number(magnitude % scale).rightJustified(decimals, '0');
    // A value that rounds to zero gets no sign: -0.0001 with two decimals reads "0.00".
    if (units_ < 0 && magnitude != 0)
        text.prepend('-');
    return text;
}

QString Currency::toShortString() const
{
    QString text = toString(4);
    // toString(4) always has a point, so this trims "18.5000" to "18.5" and "3.0000" to "3".
    if (text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    return text;
}
