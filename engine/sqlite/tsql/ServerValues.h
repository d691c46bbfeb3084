#pragma once

// Values as the branch server converts them when they are written to a
// column or compared with one: dates read under its Spanish-language login,
// money and decimals rounded to their scale, texts held to their length.

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace tsql {

// A date text as the server reads it for a datetime (or, `small`, a
// smalldatetime: to the minute): yyyymmdd [hh:mm[:ss[.mmm]]],
// yyyy-mm-ddThh:mm[:ss[.mmm]], d/m/yyyy [hh:mm[:ss[.mmm]]] (day first), and
// blanks, which are 1900-01-01. yyyy-mm-dd without the T reads year, day,
// month under a Spanish login, so it is refused like any other text. Nullopt
// for a text that is no date, or one outside the type's range.
std::optional<QDateTime> readServerDate(QStringView text, bool small);

// Days (and their fraction) since 1900-01-01, as the server reads a number
// written to a date; nullopt outside the type's range.
std::optional<QDateTime> dateFromDays(double days, bool small);

// The engine's one stored form: yyyy-MM-ddTHH:mm:ss, and .zzz when there are milliseconds.
QString storedDate(const QDateTime& moment);

// The value rounded to `scale` decimals, halves away from zero, reading the
// double as the decimal it was written as (2.00005 gives 2.0001 at scale 4).
double roundDecimal(double value, int scale);

// A double as the short decimal it stands for: units / 10^scale.
struct ShortDecimal {
    std::int64_t units = 0;
    int scale = 0;
};
// Nullopt when the value has more than `maxScale` decimals or too many digits.
std::optional<ShortDecimal> shortDecimal(double value, int maxScale);

// units / 10^scale as the nearest double, or nullopt when that cannot be exact.
std::optional<double> decimalValue(__int128 units, int scale);

// Characters of a UTF-8 text.
qsizetype characterCount(std::string_view utf8);

} // namespace tsql
