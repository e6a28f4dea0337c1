/*
 * Tests the number conversions. FloatToStr and FloatToStrF write doubles in general, fixed, number
 * and currency forms, and StrToFloat and StrToInt read text back. The Try forms report failure
 * instead of raising ConvertError and leave their out value alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/AppError.h"
#include "common/NumberText.h"

namespace {

TEST(NumberText, FloatToStrGivesTheShortestText)
{
    // At most fifteen significant digits are written, so 1/3 gives fifteen 3s and 0.1 + 0.2 comes
    // out as 0.3. The exponent form starts at 1e15, sixteen digits, and below 1e-5: 0.00001 stays
    // plain but 0.000001 becomes 1E-6.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {0.1, "0.1"},
        {100, "100"},
        {-2.5, "-2.5"},
        {1.0 / 3, "0.333333333333333"},
        {3650.0 / 7, "521.428571428571"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {-1.5e20, "-1.5E20"},
        {0.00001, "0.00001"},
        {0.000001, "1E-6"},
        {1.5e-7, "1.5E-7"},
        {0.1 + 0.2, "0.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.value), QString::fromLatin1(c.text)) << c.value;
    // NaN and the infinities give the words NAN and INF, with a minus for negative infinity.
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::infinity()), "-INF");
}

TEST(NumberText, FloatToStrFRoundsToPrecisionAndDigits)
{
    // Precision counts significant digits and digits counts decimals. When the integer part needs
    // more digits than the precision allows, as 123456789012.34 does at 11, the exponent form is
    // used. In General, precision 2 writes 1234 as 1.2E3, and digits pads the exponent, giving
    // 1E020.
    const struct {
        double value;
        FloatFormat format;
        int precision;
        int digits;
        const char* text;
    } cases[] = {
        {1234.5, FloatFormat::Fixed, 11, 2, "1234.50"},
        {1234.5, FloatFormat::Number, 14, 2, "1,234.50"},
        {1234567.891, FloatFormat::Number, 15, 2, "1,234,567.89"},
        {-1234.5, FloatFormat::Currency, 15, 2, "-$1,234.50"},
        {0.125, FloatFormat::Fixed, 15, 2, "0.13"},
        {-0.125, FloatFormat::Fixed, 15, 2, "-0.13"},
        {1.005, FloatFormat::Fixed, 15, 2, "1.01"},
        {-0.004, FloatFormat::Fixed, 15, 2, "0.00"},
        {999.999, FloatFormat::Number, 15, 2, "1,000.00"},
        {12345678901.234, FloatFormat::Fixed, 11, 2, "12345678901.00"},
        {123456789012.34, FloatFormat::Fixed, 11, 2, "1.2345678901E11"},
        {1e20, FloatFormat::Fixed, 15, 2, "1E20"},
        {2.5, FloatFormat::Fixed, 15, 0, "3"},
        {0.125, FloatFormat::General, 2, 0, "0.13"},
        {1234, FloatFormat::General, 2, 0, "1.2E3"},
        {1e20, FloatFormat::General, 15, 3, "1E020"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), QString::fromLatin1(c.text))
            << c.text;
}

TEST(NumberText, StrToFloatReadsPlainNumbersWithBlanksAround)
{
    // A sign, blanks around, a missing integer or fraction part and an exponent are all accepted.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12.5", 12.5}, {" -3 ", -3}, {"+.5", 0.5}, {"7.", 7}, {"1E3", 1000}, {"2.5e-1", 0.25},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(StrToFloat(QString::fromLatin1(c.text)), c.value) << c.text;

    // Refused: group separators, currency and percent signs, a bare or doubled point, hexadecimal,
    // an exponent beyond double's range and trailing letters. Each case also shows the value keeps
    // 42.
    for (const char* text :
         {"", " ", ".", "-", "1,234.5", "$5", "5%", "1e", "1.2.3", "0x10", "1e999", "12a"}) {
        double value = 42;
        EXPECT_FALSE(TryStrToFloat(QString::fromLatin1(text), value)) << text;
        EXPECT_EQ(value, 42) << text;
    }
    try {
        StrToFloat("12,5");
        FAIL() << "no error raised";
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.message(), "'12,5' is not a valid floating point value");
    }
}

TEST(NumberText, StrToIntReadsDecimalAndHexadecimal)
{
    // Hexadecimal needs a '$' or "0x" prefix. Eight hex digits fill all 32 bits, so $FF00000F is
    // negative, while nine digits or a decimal value past int's range fail. Blanks before the
    // number are accepted, but not after it ("12 " fails).
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"14", 14},
        {"-7", -7},
        {" +3", 3},
        {"$FF", 255},
        {"0x1f", 31},
        {"$00BBFFFF", 0x00BBFFFF},
        {"$FF00000F", int(0xFF00000Fu)},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToInt(QString::fromLatin1(c.text)), c.value) << c.text;

    for (const char* text : {"", "1.5", "12 ", "2147483648", "$", "$1FFFFFFFF", "$G1", "ten", "--1"}) {
        int value = 42;
        EXPECT_FALSE(TryStrToInt(QString::fromLatin1(text), value)) << text;
        EXPECT_EQ(value, 42) << text;
    }
    try {
        StrToInt("ten");
        FAIL() << "no error raised";
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.message(), "'ten' is not a valid integer value");
    }
    EXPECT_EQ(IntToStr(-12), "-12");
}

} // namespace
