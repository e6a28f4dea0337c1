/*
 * Checks conversion between colour texts and TColor values. Names in any letter case, decimal
 * numbers and $-prefixed hex all read in, and each is written back as its canonical name when one
 * matches, otherwise as eight-digit $ hex. Unknown text raises ConvertError, and converting to or
 * from QColor swaps the red and blue bytes.
 */
#include <gtest/gtest.h>

#include "common/AppError.h"
#include "common/ColorText.h"

namespace {

TEST(ColorText, TextsConvertToColoursAndBack)
{
    const struct {
        const char* text;
        std::uint32_t color;
        const char* written;
    } cases[] = {
        {"clBlue", 0xFF0000, "clBlue"},
        {"CLLIME", 0x00FF00, "clLime"},
        {"clblack", 0x000000, "clBlack"},
        {"clMoneyGreen", 0xC0DCC0, "clMoneyGreen"},
        {"16711680", 0xFF0000, "clBlue"},
        {"65280", 0x00FF00, "clLime"},
        {"$00BBFFFF", 0x00BBFFFF, "$00BBFFFF"},
        {"$00ff9191", 0x00FF9191, "$00FF9191"},
        {"$FF", 0x0000FF, "clRed"},
        {"clBtnFace", 0xFF00000F, "clBtnFace"},
        {"clWindowText", 0xFF000008, "clWindowText"},
        {"123", 123, "$0000007B"},
    };
    // Decimal 16711680 equals 0xFF0000, so a number text that equals a named colour is written
    // back as that name.
    for (const auto& c : cases) {
        const TColor color = StringToColor(QString::fromLatin1(c.text));
        EXPECT_EQ(static_cast<std::uint32_t>(color), c.color) << c.text;
        EXPECT_EQ(ColorToString(color), QString::fromLatin1(c.written)) << c.text;
    }
}

TEST(ColorText, TextThatNamesNoColourRaisesTheConversionError)
{
    // The empty text, names without the cl prefix, a misspelled name, bad hex, a fraction and #
    // hex are all refused.
    for (const char* text : {"", "Blue", "clBlu", "$GG0000", "1.5", "#FF0000"}) {
        try {
            StringToColor(QString::fromLatin1(text));
            ADD_FAILURE() << "no error for " << text;
        } catch (const ConvertError& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("'%1' is not a valid color value").arg(QLatin1String(text)));
        }
    }
}

TEST(ColorText, QColorsSwapRedAndBlue)
{
    // A TColor holds blue in the highest of its three colour bytes, so $00BBFFFF becomes red FF,
    // green FF and blue BB.
    EXPECT_EQ(TColorToQColor(StringToColor("$00BBFFFF")), QColor(0xFF, 0xFF, 0xBB));
    EXPECT_EQ(TColorToQColor(StringToColor("clBlue")), QColor(0, 0, 255));
    EXPECT_EQ(QColorToTColor(QColor(255, 0, 0)), StringToColor("clRed"));
    EXPECT_EQ(QColorToTColor(QColor(0x91, 0x91, 0xFF)), StringToColor("$00FF9191"));
    // desktop colours have fixed shades
    EXPECT_EQ(TColorToQColor(StringToColor("clBtnFace")), QColor(240, 240, 240));
    EXPECT_EQ(TColorToQColor(StringToColor("clWindow")), QColor(255, 255, 255));
    EXPECT_EQ(TColorToQColor(StringToColor("clWindowText")), QColor(0, 0, 0));
}

} // namespace
