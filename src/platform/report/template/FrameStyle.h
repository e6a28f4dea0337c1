#pragma once

#include <QColor>

// The lines drawn around a memo.
struct FrameStyle {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
    double width = 0.26; // mm, about one screen pixel at 100 %
    QColor color = Qt::black;

    bool any() const { return left || top || right || bottom; }
    bool operator==(const FrameStyle&) const = default;
};
