/*
 * Tests the money helpers: RoundCents rounds to the cent, MoneyText writes plain two-decimal text,
 * and CurrencyText gives the grid's money display.
 */
#include <gtest/gtest.h>

#include "common/Money.h"

namespace {

TEST(Money, RoundCentsTakesHalvesAwayFromZero)
{
    // Halves go away from zero on both sides, and -0.004 rounds to a plain zero with no minus.
    const struct {
        double amount;
        double cents;
    } cases[] = {
        {0.125, 0.13},   {-0.125, -0.13}, {0.375, 0.38}, {-0.625, -0.63}, {1.234, 1.23},
        {-1.236, -1.24}, {10.0049, 10.0}, {2.5, 2.5},    {0, 0},          {-0.004, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundCents(c.amount), c.cents) << c.amount;
}

TEST(Money, MoneyTextHasTwoDecimalsAndElevenSignificantDigits)
{
    // Eleven significant digits are kept. 12345678901.234 has eleven integer digits, leaving none
    // for cents, so it prints .00. Twelve integer digits switch to the exponent form.
    const struct {
        double amount;
        const char* text;
    } cases[] = {
        {1234.5, "1234.50"},
        {0, "0.00"},
        {-12.3, "-12.30"},
        {-0.001, "0.00"},
        {RoundCents(10.0 / 3), "3.33"},
        {123456789.125, "123456789.13"},
        {12345678901.234, "12345678901.00"},
        {123456789012.34, "1.2345678901E11"}, // more integer digits than the precision
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoneyText(c.amount), QString::fromLatin1(c.text)) << c.amount;
}

TEST(Money, CurrencyTextIsTheGridsMoneyDisplay)
{
    // CurrencyText adds '$' and thousands groups, and puts the minus before the '$'.
    EXPECT_EQ(CurrencyText(1234.5), "$1,234.50");
    EXPECT_EQ(CurrencyText(-1234.5), "-$1,234.50");
    EXPECT_EQ(CurrencyText(0), "$0.00");
    EXPECT_EQ(CurrencyText(1234567.894), "$1,234,567.89");
}

} // namespace
