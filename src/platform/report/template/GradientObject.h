#pragma once

#include <QColor>

#include "platform/report/template/ReportObject.h"

// A rectangle filled with a two-colour linear gradient.
class GradientObject : public ReportObject {
public:
    Kind kind() const override { return Kind::Gradient; }
    std::unique_ptr<ReportObject> clone() const override { return std::make_unique<GradientObject>(*this); }

    const QColor& startColor() const { return start_; }
    void setStartColor(const QColor& colour) { start_ = colour; }
    const QColor& endColor() const { return end_; }
    void setEndColor(const QColor& colour) { end_ = colour; }
    // Vertical runs from the top (start) to the bottom (end).
    Qt::Orientation direction() const { return direction_; }
    void setDirection(Qt::Orientation direction) { direction_ = direction; }

private:
    QColor start_ = Qt::white;
    QColor end_ = Qt::white;
    Qt::Orientation direction_ = Qt::Vertical;
};
