#pragma once

#include <QColor>

class QWidget;

// The background colour of a control that shows text: the text area of
// edits, memos, combo boxes and the calendar; the whole face of a label or
// a plain panel. Children that keep the inherited palette take it too.
void SetBackgroundColour(QWidget& widget, const QColor& colour);
QColor BackgroundColour(const QWidget& widget);
