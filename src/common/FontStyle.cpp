/*
 * Maps QFont's bold, italic, underline and strike-out flags to and from the stored bit sum, one
 * bit per style.
 */
#include "common/FontStyle.h"

int FontStyleBits(const QFont& font)
{
    return (font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
           (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0);
}

void ApplyFontStyleBits(QFont& font, int bits)
{
    font.setBold(bits & fsBold);
    font.setItalic(bits & fsItalic);
    font.setUnderline(bits & fsUnderline);
    font.setStrikeOut(bits & fsStrikeOut);
}
