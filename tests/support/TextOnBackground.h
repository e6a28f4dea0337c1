#pragma once

#include <QBrush>
#include <QPoint>
#include <QRect>

class QLabel;
class QWidget;

// How well text reads where it stands: the lowest contrast ratio between the
// text's colour and what the background widget itself paints under it (its
// children left out), over every pixel column of the text's rectangle.

// `text` paints `area` of `background`; its coordinates have their origin at
// `origin` of the background.
double LowestContrast(QBrush text, const QRect& area, QWidget& background, QPoint origin);
// A label's text colour against the widget it stands on (any ancestor).
double LowestContrast(const QLabel& label, QWidget& background);
