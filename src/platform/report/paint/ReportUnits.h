#pragma once

#include <QFont>

// Templates and prepared pages measure in millimetres. Text is measured and
// painted in hundredths of a millimetre with fonts sized in that unit, so the
// same line breaks come out on screen, printer and PDF, whatever the device.
namespace ReportUnits {

constexpr double kUnitsPerMm = 100.0;
constexpr double kMmPerPoint = 25.4 / 72.0;

inline double toUnits(double mm)
{
    return mm * kUnitsPerMm;
}
inline double toMm(double units)
{
    return units / kUnitsPerMm;
}

// The font as it is measured and painted: sized in layout units, no hinting,
// so widths scale linearly with the zoom.
inline QFont layoutFont(const QFont& font)
{
    QFont f(font);
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    f.setPixelSize(qMax(1, qRound(points * kMmPerPoint * kUnitsPerMm)));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

// Qt keeps the metrics of a FreeType glyph only while the glyph is under 256
// pixels, so text in a layout font much over 7 points (250 units) would be
// shaped from the font file glyph by glyph, about ten times slower. Such a
// font is shaped at about a half (a quarter, ...) of its size instead,
// `scale` layout units to its pixel: without hinting, widths grow with the
// size.
constexpr int kMaxShapingPixels = 250;

inline QFont shapingFont(const QFont& font, double& scale)
{
    QFont f = layoutFont(font);
    const int pixels = f.pixelSize();
    int divisor = 1;
    while (pixels / divisor > kMaxShapingPixels)
        divisor *= 2;
    const int shaped = qMax(1, qRound(double(pixels) / divisor));
    f.setPixelSize(shaped);
    scale = double(pixels) / shaped;
    return f;
}

} // namespace ReportUnits
