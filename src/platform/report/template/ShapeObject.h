/*
 * Declares the settings of a shape object: its outline, its line colour and width, and an optional
 * fill. clone copies every setting through the copy constructor.
 */
#pragma once

#include <QColor>

#include "platform/report/template/ReportObject.h"

// A rectangle, rounded rectangle or ellipse, outlined and optionally filled.
class ShapeObject : public ReportObject {
public:
    enum class Shape { Rectangle, RoundRectangle, Ellipse };

    Kind kind() const override { return Kind::Shape; }
    std::unique_ptr<ReportObject> clone() const override { return std::make_unique<ShapeObject>(*this); }

    Shape shape() const { return shape_; }
    void setShape(Shape shape) { shape_ = shape; }
    const QColor& lineColor() const { return lineColor_; }
    void setLineColor(const QColor& colour) { lineColor_ = colour; }
    double lineWidth() const { return lineWidth_; } // mm
    void setLineWidth(double mm) { lineWidth_ = mm; }
    // Invalid: not filled.
    const QColor& fillColor() const { return fillColor_; }
    void setFillColor(const QColor& colour) { fillColor_ = colour; }

private:
    Shape shape_ = Shape::Rectangle;
    QColor lineColor_ = Qt::black;
    // In millimetres, the same default as a memo frame and a line object.
    double lineWidth_ = 0.26;
    // Default-constructed, so it is invalid and the shape is left unfilled until a colour is set.
    QColor fillColor_;
};
