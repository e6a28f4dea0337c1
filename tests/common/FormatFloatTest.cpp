/*
 * Tests FormatFloat against picture strings. Pictures combine '0' and '#' digit places, ','
 * grouping, '.' decimals, '%', quoted literals, ';' sections for positive, negative and zero, and
 * E or e exponents. Each table row gives the text expected for one value under one picture.
 */
#include <gtest/gtest.h>

#include "common/FormatFloat.h"

namespace {

TEST(FormatFloat, PicturesGiveThePlatformsTexts)
{
    // '#' places print nothing for zero digits, so 0 gives an empty text and 0.5 gives ".5", while
    // '0' places always print, so 5 in "0,000" gives "0,005". Halves round away from zero: 2.5
    // gives 3 and -2.5 gives -3. Integer digits are never cut, so 12345 in "00" prints whole. '%'
    // is copied without scaling, so 45.6 gives "46%". The sign follows the rounded value, so
    // -0.004 in "0.00" prints without a minus.
    const struct {
        const char* pattern;
        double value;
        const char* text;
    } cases[] = {
        {"###,###.##", 0, ""},
        {"###,###.##", 0.5, ".5"},
        {"###,###.##", 1234567.891, "1,234,567.89"},
        {"###,###.##", 5, "5"},
        {"###,###.##", -1234.5, "-1,234.5"},
        {"$###,###.00", 5, "$5.00"},
        {"$###,###.00", 0, "$.00"},
        {"$###,###.00", -5, "-$5.00"},
        {"#,##0.00", 1234.5, "1,234.50"},
        {"#,##0", 999.9, "1,000"},
        {"#,##0", 1234567, "1,234,567"},
        {"0,000", 5, "0,005"},
        {"0.00", -0.004, "0.00"},
        {"0.00", 1.005, "1.01"},
        {"0.00", 0.125, "0.13"},
        {"0.00", -0.125, "-0.13"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"00000", 42, "00042"},
        {"#", 0, ""},
        {"0.###", 1.5, "1.5"},
        {"0.###", 2, "2"},
        {"0.0##", 2, "2.0"},
        {"##0%", 45.6, "46%"},
        {"00", 12345, "12345"},
        {"0-00", 1234, "12-34"},
        {"'Total: '0.00", 3, "Total: 3.00"},
        {"\"#\"0", 3, "#3"},
        {"'a;b' 0", 3, "a;b 3"},
        {".00", 12.345, "12.35"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromLatin1(c.pattern), c.value), QString::fromLatin1(c.text))
            << c.pattern << " " << c.value;
}

TEST(FormatFloat, SectionsChoosePositiveNegativeAndZero)
{
    const struct {
        const char* pattern;
        double value;
        const char* text;
    } cases[] = {
        {"#,##0.00;(#,##0.00);'zero'", 1234.5, "1,234.50"},
        {"#,##0.00;(#,##0.00);'zero'", -1234.5, "(1,234.50)"},
        {"#,##0.00;(#,##0.00);'zero'", 0, "zero"},
        {"#,##0.00;(#,##0.00);'zero'", 0.001, "zero"}, // zero once rounded
        {"#,##0.00;(#,##0.00);'zero'", -0.001, "zero"},
        {"0.00;;'nil'", -1.5, "-1.50"}, // an empty section falls back to the first
        {"0.00;;'nil'", 0, "nil"},
        {"0.00;(0.00)", 0, "0.00"}, // no zero section
        {"0.00;(0)", -0.4, "(0)"},  // the negative section rounds by its own picture
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromLatin1(c.pattern), c.value), QString::fromLatin1(c.text))
            << c.pattern << " " << c.value;
}

TEST(FormatFloat, ScientificPictures)
{
    // The mantissa keeps as many integer digits as the picture has '0's before '.', so "00.0E+0"
    // gives 12.3E+2 for 1234. "E+" always writes the exponent's sign, while "e-" writes only a
    // minus. Exponent digits pad to the count of '0's after the E. Rounding can carry into the
    // exponent: 9.999 becomes 1.00E+0001.
    const struct {
        const char* pattern;
        double value;
        const char* text;
    } cases[] = {
        {"0.00E+00", 1234.5, "1.23E+03"},    {"0.00E+00", 0.000123, "1.23E-04"},
        {"0.00E+00", 0, "0.00E+00"},         {"0.00E+00", -1234.5, "-1.23E+03"},
        {"0.0e-0", 1234, "1.2e3"},           {"0.0e-0", 0.00123, "1.2e-3"},
        {"00.0E+0", 1234, "12.3E+2"},        {"#.##E+00", 1000, "1E+03"},
        {"0.00E+0000", 9.999, "1.00E+0001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromLatin1(c.pattern), c.value), QString::fromLatin1(c.text))
            << c.pattern << " " << c.value;
}

TEST(FormatFloat, EmptyPictureAndHugeValuesUseTheGeneralForm)
{
    // An empty picture, and a value too large for the picture such as 1e20, fall back to the
    // general text FloatToStr gives.
    EXPECT_EQ(FormatFloat("", 0.1), "0.1");
    EXPECT_EQ(FormatFloat("#,##0.00", 1e20), "1E20");
}

} // namespace
