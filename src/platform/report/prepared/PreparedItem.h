#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "platform/report/template/FrameStyle.h"

// One positioned thing on a prepared page, in millimetres from the page's top
// left corner. Painters and writers draw exactly this; nothing is evaluated
// again.
struct PreparedItem {
    enum class Kind { Text, Picture, Line, Shape, Gradient };
    enum class ShapeKind { Rectangle, RoundRectangle, Ellipse };

    Kind kind = Kind::Text;
    QString name; // the template object's name
    QRectF rect;
    // Printed by a data band: the CSV export takes its columns from these.
    bool fromDataBand = false;

    // Text: the lines as broken by the layout, drawn one under the other.
    QStringList lines;
    double lineHeight = 0;             // mm
    double paddingX = 0, paddingY = 0; // mm
    QFont font;                        // point size as designed
    QColor textColor = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    FrameStyle frame;

    // Text and shapes: background (invalid: none). Gradient: start colour.
    QColor fillColor;
    // Lines and shape outlines; gradient: end colour.
    QColor lineColor = Qt::black;
    double lineWidth = 0.26; // mm
    ShapeKind shape = ShapeKind::Rectangle;
    Qt::Orientation direction = Qt::Vertical;

    QImage image;
    bool keepAspect = true;
    bool centred = false;

    QString text() const { return lines.join(QLatin1Char('\n')); }
    // Every value alike: what the page cache and the saved report must give back.
    bool operator==(const PreparedItem&) const = default;
};
