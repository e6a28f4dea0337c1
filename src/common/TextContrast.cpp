/*
 * Converts sRGB channels to linear light, weights them into a relative luminance and compares two
 * luminances as a ratio. BestOn uses that ratio to choose white or black text.
 */
#include "common/TextContrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(int channel)
{
    const double c = channel / 255.0;
    // Dark channels use the linear segment of the sRGB curve; the rest use the 2.4 power.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double TextContrast::Luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

double TextContrast::Ratio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Adding 0.05 to both keeps pure black from dividing by zero: white on black gives 1.05 / 0.05
    // = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TextContrast::BestOn(const QColor& background)
{
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    // On a tie, white is chosen.
    return Ratio(white, background) >= Ratio(black, background) ? white : black;
}
