#pragma once

#include <QColor>
#include <QString>

// One charted column total: its footer caption, its total and its colour.
struct GraphPoint {
    QString label;
    double value = 0;
    QColor colour;
};
