#include "platform/ui/widgets/WidgetBackground.h"

#include <QAbstractScrollArea>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace {

// Edits, memos, combo boxes and the calendar's day table paint their text
// area from Base; labels and panels fill their face from Window.
bool PaintsFromBase(const QWidget& widget)
{
    return qobject_cast<const QAbstractScrollArea*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QCalendarWidget*>(&widget);
}

} // namespace

void SetBackgroundColour(QWidget& widget, const QColor& colour)
{
    QPalette colours = widget.palette();
    if (PaintsFromBase(widget)) {
        colours.setColor(QPalette::Base, colour);
        // A combo box that takes no typing draws its face as a button.
        if (qobject_cast<QComboBox*>(&widget))
            colours.setColor(QPalette::Button, colour);
    } else {
        colours.setColor(QPalette::Window, colour);
        widget.setAutoFillBackground(true);
    }
    widget.setPalette(colours);
}

QColor BackgroundColour(const QWidget& widget)
{
    return widget.palette().color(PaintsFromBase(widget) ? QPalette::Base : QPalette::Window);
}
