/*
 * Checks that ApplyFontStyleBits and FontStyleBits turn the four style flags into a QFont and back
 * without loss.
 */
#include <gtest/gtest.h>

#include "common/FontStyle.h"

namespace {

TEST(FontStyle, BitsRoundTripAndClearStylesNotNamed)
{
    for (int bits = 0; bits < 16; ++bits) {
        QFont font("Arial", 10);
        // Every style is set first, so each pass proves that applying bits also clears the styles
        // the bits leave out.
        ApplyFontStyleBits(font, fsBold | fsItalic | fsUnderline | fsStrikeOut);
        ApplyFontStyleBits(font, bits);
        EXPECT_EQ(FontStyleBits(font), bits);
    }
    QFont font("Arial", 10);
    ApplyFontStyleBits(font, 3 | 16 | 32); // bits above the four are ignored
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_EQ(FontStyleBits(font), 3);
}

} // namespace
