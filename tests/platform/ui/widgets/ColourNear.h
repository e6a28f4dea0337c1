#pragma once

#include <QColor>
#include <QImage>
#include <cstdlib>

// Antialiasing and gradients may shift a channel by a step or two, so painted
// pixels are compared within a tolerance.
inline bool ColourNear(const QColor& got, const QColor& want, int tolerance = 4)
{
    return std::abs(got.red() - want.red()) <= tolerance &&
           std::abs(got.green() - want.green()) <= tolerance &&
           std::abs(got.blue() - want.blue()) <= tolerance;
}

inline bool ContainsColour(const QImage& image, const QColor& want, int tolerance = 4)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ColourNear(image.pixelColor(x, y), want, tolerance))
                return true;
    return false;
}
