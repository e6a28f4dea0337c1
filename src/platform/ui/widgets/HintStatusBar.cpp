#include "platform/ui/widgets/HintStatusBar.h"

#include <QEvent>
#include <QStatusTipEvent>

HintStatusBar::HintStatusBar(QWidget* window) : QStatusBar(window)
{
    setSizeGripEnabled(false);
    // A status tip travels up from the control to its window, which sees it here.
    window->installEventFilter(this);
}

bool HintStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        showMessage(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QStatusBar::eventFilter(watched, event);
}
