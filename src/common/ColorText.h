#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

// A colour as the settings store keeps it: 0x00BBGGRR (blue in the high
// byte), or a desktop colour such as clBtnFace, 0xFF0000nn with nn its index.
using TColor = std::int32_t;

// The colour's identifier ("clBlue", "clBtnFace") when it has one, else
// "$00BBGGRR" in eight hexadecimal digits.
QString ColorToString(TColor color);

// An identifier (any letter case), "$" with hexadecimal digits, or a decimal
// number. Raises ConvertError "'<text>' is not a valid color value".
TColor StringToColor(const QString& text);

// Desktop colours map to the fixed shades a standard desktop gives them.
QColor TColorToQColor(TColor color);
TColor QColorToTColor(const QColor& color);

// A colour as the stores write it ("clBlue", "$00BBFFFF").
QString QColorText(const QColor& color);
// A stored colour text as a colour; the fallback text's colour when the text
// names no colour.
QColor QColorOf(const QString& text, const QString& fallback);
