#pragma once

#include <QFont>

// A font style as the settings store keeps it: the sum of 1 bold, 2 italic,
// 4 underline and 8 strike-out. Other bits are neither read nor written.
enum FontStyleBit : int { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

int FontStyleBits(const QFont& font);
// Sets all four styles from the bits: a style whose bit is clear is switched off.
void ApplyFontStyleBits(QFont& font, int bits);
