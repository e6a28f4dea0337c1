#pragma once

#include <QColor>
#include <QString>

#include "common/ColorText.h"

// A scheme colour from its settings text. The grids read the texts at each
// use, so a colour changed in the settings shows at the next paint.
inline QColor GridColour(const QString& text)
{
    return TColorToQColor(StringToColor(text));
}
