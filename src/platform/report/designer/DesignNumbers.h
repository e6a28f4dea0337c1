#pragma once

#include <QString>
#include <cmath>

// How the designer writes the numbers it sets: millimetres to a hundredth,
// in the shortest form ("12.5", not "12.50"), as a template is written by hand.
namespace DesignNumbers {

inline double round(double mm)
{
    const double rounded = std::round(mm * 100) / 100;
    return rounded == 0 ? 0 : rounded; // never "-0"
}

inline QString mm(double value)
{
    QString text = QString::number(round(value), 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// A millimetre attribute, or the fallback when it is absent or no number
// (the design is valid whenever it is read, so that is only for defaults).
inline double read(const QString& text, double fallback)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

} // namespace DesignNumbers
