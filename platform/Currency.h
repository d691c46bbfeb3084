#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <stdexcept>

// A number the currency type cannot hold: beyond about 922 337 203 685 477
// either way, infinity or NaN.
class CurrencyRangeError : public std::range_error {
public:
    using std::range_error::range_error;
};

// Fixed-point money: ten-thousandths in a 64-bit integer, as the branch
// database's currency type holds it.
class Currency {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(std::int64_t tenThousandths) { return Currency(tenThousandths); }
    // Rounded to the nearest ten-thousandth, halves away from zero; throws
    // CurrencyRangeError for a value the type cannot hold.
    static Currency fromDouble(double value);
    // Parses a plain decimal text with a point and ASCII digits ("-12.5", "3");
    // false when it is not one or the type cannot hold it.
    static bool parse(const QString& text, Currency& out);

    constexpr std::int64_t units() const { return units_; }
    double toDouble() const { return static_cast<double>(units_) / kScale; }
    // Plain decimal text with a point and `decimals` digits after it (0 to 4), halves away from zero.
    QString toString(int decimals = 2) const;
    // The shortest plain decimal text ("18.5", "3", "-0.0001").
    QString toShortString() const;

    constexpr Currency operator-() const { return Currency(-units_); }
    constexpr Currency operator+(Currency other) const { return Currency(units_ + other.units_); }
    constexpr Currency operator-(Currency other) const { return Currency(units_ - other.units_); }
    Currency& operator+=(Currency other) { units_ += other.units_; return *this; }
    Currency& operator-=(Currency other) { units_ -= other.units_; return *this; }
    constexpr auto operator<=>(const Currency&) const = default;

private:
    constexpr explicit Currency(std::int64_t units) : units_(units) {}
    std::int64_t units_ = 0;
};
