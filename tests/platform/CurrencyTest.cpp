/*
 * Tests Currency, a fixed-point amount counted in ten-thousandths in 64 bits: converting doubles,
 * parsing plain decimal text, and printing at two decimals or shortest.
 */
#include <gtest/gtest.h>

#include "platform/Currency.h"

#include <limits>

TEST(Currency, DoublesRoundToTenThousandths)
{
    // 1851.75 gives 18517500; -2.00005 rounds away from zero to -20001; 0.1 + 0.2 still lands on
    // 3000.
    EXPECT_EQ(Currency::fromDouble(1851.75).units(), 18517500);
    EXPECT_EQ(Currency::fromDouble(0.1 + 0.2).units(), 3000);
    EXPECT_EQ(Currency::fromDouble(-2.00005).units(), -20001);
    EXPECT_EQ(Currency::fromDouble(9.2e14).units(), 9'200'000'000'000'000'000);
    EXPECT_EQ(Currency::fromDouble(-9.2e14).units(), -9'200'000'000'000'000'000);
}

TEST(Currency, ADoubleItCannotHoldIsAnError)
{
    // 9.3e14 ten-thousandths pass the 64-bit limit of about 9.22e18, as do the infinities; NaN has
    // no value.
    for (const double value : {9.3e14, -9.3e14, 1e300, std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(Currency::fromDouble(value), CurrencyRangeError) << value;
}

TEST(Currency, ParsesAndPrintsPlainDecimals)
{
    struct Case { const char* text; bool ok; const char* twoDecimals; const char* shortest; };
    // 922337203685477.5807 is the largest amount and one ten-thousandth more fails; two decimals
    // round -0.005 to -0.01, and the shortest form rounds 1.23456 to 1.2346.
    const Case cases[] = {
        {"18.5", true, "18.50", "18.5"},
        {"-0.005", true, "-0.01", "-0.005"},
        {"3", true, "3.00", "3"},
        {"1.23456", true, "1.23", "1.2346"},
        {"", false, "", ""},
        {"1.2.3", false, "", ""},
        {"12a", false, "", ""},
        {"922337203685477.5807", true, "922337203685477.58", "922337203685477.5807"},
        {"922337203685477.5808", false, "", ""},
        {"9000000000000000", false, "", ""},
        {"-99999999999999999", false, "", ""},
        {"\xEF\xBC\x91\xEF\xBC\x92", false, "", ""},  // fullwidth digits
        {"1.\xD9\xA3", false, "", ""},                  // an Arabic-Indic digit
    };
    for (const Case& c : cases) {
        Currency value;
        ASSERT_EQ(Currency::parse(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value.toString(2), c.twoDecimals) << c.text;
            EXPECT_EQ(value.toShortString(), c.shortest) << c.text;
        }
    }
}
