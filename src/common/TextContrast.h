#pragma once

#include <QColor>

// How well text stands out against what it is painted on, measured as the
// web's accessibility guidelines do (relative luminance of sRGB colours).
namespace TextContrast {

// What a caption needs to read well: the guidelines' level for normal text.
inline constexpr double Readable = 4.5;

// 0 for black, 1 for white.
double Luminance(const QColor& colour);
// From 1 (the same luminance) to 21 (black on white), whichever is lighter.
double Ratio(const QColor& a, const QColor& b);
// White or black, whichever stands out more against `background`; one of
// them always reaches 4.58 : 1.
QColor BestOn(const QColor& background);

} // namespace TextContrast
