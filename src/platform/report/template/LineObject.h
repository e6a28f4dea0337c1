#pragma once

#include <QColor>

#include "platform/report/template/ReportObject.h"

// A straight line from the top left to the bottom right of its rectangle;
// a zero width or height gives a vertical or horizontal rule.
class LineObject : public ReportObject {
public:
    Kind kind() const override { return Kind::Line; }
    std::unique_ptr<ReportObject> clone() const override { return std::make_unique<LineObject>(*this); }

    const QColor& color() const { return color_; }
    void setColor(const QColor& colour) { color_ = colour; }
    double lineWidth() const { return lineWidth_; } // mm
    void setLineWidth(double mm) { lineWidth_ = mm; }

private:
    QColor color_ = Qt::black;
    double lineWidth_ = 0.26;
};
