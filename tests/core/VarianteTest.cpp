/*
 * Table-driven checks of Variante's conversions. TextoDeValor writes numbers without exponent,
 * with at most 15 significant digits, and writes booleans as True/False and dates day first.
 * BooleanoDeValor turns bits, numbers and texts into a bool, or into none when the value says
 * neither. Money is stored as ten-thousandths: MonedaDeValor rounds to them, and
 * TextoMoneda/TextoMiles show two decimals with thousands separators.
 */
#include <gtest/gtest.h>

#include "core/Variante.h"

TEST(Variante, ValuesTurnIntoTheStationsTexts)
{
    const struct {
        QVariant value;
        QString text;
    } cases[] = {
        {QVariant(), ""},
        {QString(""), ""},
        {qlonglong(123456789012345), "123456789012345"},
        {123456789012345.0, "123456789012345"},
        {1851.75, "1851.75"},
        {2.0, "2"},
        {0.1 + 0.2, "0.3"},
        {-0.5, "-0.5"},
        {1e20, "100000000000000000000"},
        {0.00001, "0.00001"},
        {1.0 / 3.0, "0.333333333333333"},
        {true, "True"},
        {false, "False"},
        {QDateTime(QDate(2026, 2, 1), QTime(9, 5, 7)), "01/02/2026 09:05:07"},
        {QString("Peña"), "Peña"},
    };
    // The streamed text names the failing case, since QVariant has no printer of its own for
    // gtest.
    for (const auto& c : cases)
        EXPECT_EQ(TextoDeValor(c.value), c.text) << c.text.toStdString();
}

TEST(Variante, BooleansFromBitsNumbersAndTexts)
{
    const struct {
        QVariant value;
        std::optional<bool> result;
    } cases[] = {
        {true, true},         {false, false},        {qlonglong(1), true}, {qlonglong(0), false},
        {-1, true},           {QString("True"), true}, {QString("false"), false}, {QString("1"), true},
        {QString("0"), false}, {QString(""), std::nullopt}, {QVariant(), std::nullopt}, {QString("si"), std::nullopt},
    };
    // "True" and "false" both parse, so the text's case does not matter; "si" and an empty text
    // give no value.
    for (const auto& c : cases)
        EXPECT_EQ(BooleanoDeValor(c.value), c.result) << c.value.toString().toStdString();
}

TEST(Variante, MoneyIsRoundedToFourDecimals)
{
    // Units are ten-thousandths: 1851.75 × 10000 = 18517500.
    EXPECT_EQ(MonedaDeValor(1851.75).units(), 18517500);
    EXPECT_EQ(MonedaDeValor(0.1 + 0.2).units(), 3000);
    EXPECT_EQ(MonedaDeValor(qlonglong(12)).units(), 120000);
    // 12.345678 is 123456.78 units, rounded up to 123457.
    EXPECT_EQ(MonedaDeValor(QString("12.345678")).units(), 123457);
    // An empty text gives zero rather than an error.
    EXPECT_EQ(MonedaDeValor(QString("")).units(), 0);
}

TEST(Variante, AmountsShowWithThousandsAndTwoDecimals)
{
    const struct {
        double value;
        QString text;
    } cases[] = {
        {0, "$0.00"}, {1234.5, "$1,234.50"}, {1234567.891, "$1,234,567.89"}, {-0.25, "-$0.25"}, {-0.001, "$0.00"},
    };
    for (const auto& c : cases) {
        // The double and the Currency path must give the same text, including -0.001 rounding to
        // an unsigned $0.00.
        EXPECT_EQ(TextoMoneda(c.value), c.text) << c.value;
        EXPECT_EQ(TextoMoneda(Currency::fromDouble(c.value)), c.text) << c.value;
    }
    const struct {
        std::int64_t units;
        QString text;
    } miles[] = {{0, "0.00"}, {12505000, "1,250.50"}, {9990000, "999.00"}, {-500000, "-50.00"},
                 {-12345678900, "-1,234,567.89"}, {1000000000, "100,000.00"}, {-49, "0.00"}};
    // TextoMiles drops the dollar sign; -49 units is -0.0049, which rounds to 0.00 with no minus
    // sign.
    for (const auto& c : miles)
        EXPECT_EQ(TextoMiles(Currency::fromUnits(c.units)), c.text) << c.units;
}
