#pragma once

#include <QBrush>
#include <QPoint>
#include <QRect>
#include <QStringList>

class QFont;
class QImage;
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

// The words of a line of text whose colour changes inside them, as painted:
// some of their ink lighter than what it stands on and some darker. `shown`
// and `bare` are the same area with and without the text; the line starts
// at `left` and takes rows `top` to `bottom`.
QStringList WordsInTwoColours(const QImage& shown, const QImage& bare, const QString& text, const QFont& font,
                              qreal left, int top, int bottom);
// The same for a label's one line of plain text, painted over the widget it
// stands on (any ancestor).
QStringList WordsInTwoColours(QLabel& label, QWidget& background);
