#include "platform/ui/widgets/HintStatusBar.h"

#include <QEvent>
#include <QPainter>
#include <QStatusTipEvent>
#include <algorithm>

namespace {

// The message stands clear of the bar's ends, as the stock bar draws it.
constexpr int kSideMargin = 6;
constexpr int kMessageFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

} // namespace

HintStatusBar::HintStatusBar(QWidget* window) : QStatusBar(window), window_(window)
{
    setSizeGripEnabled(false);
    // A status tip travels up from the control to its window, which sees it here.
    window->installEventFilter(this);
}

QRect HintStatusBar::messageArea() const
{
    return rect().adjusted(kSideMargin, 0, -kSideMargin, 0);
}

int HintStatusBar::extraHeight() const
{
    qsizetype lines = window_->statusTip().count('\n') + 1;
    for (const QWidget* w : window_->findChildren<QWidget*>())
        lines = std::max(lines, w->statusTip().count('\n') + 1);
    return int(lines - 1) * fontMetrics().lineSpacing();
}

QSize HintStatusBar::sizeHint() const
{
    return QStatusBar::sizeHint() + QSize(0, extraHeight());
}

QSize HintStatusBar::minimumSizeHint() const
{
    return QStatusBar::minimumSizeHint() + QSize(0, extraHeight());
}

bool HintStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        showMessage(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QStatusBar::eventFilter(watched, event);
}

void HintStatusBar::paintEvent(QPaintEvent* event)
{
    // The stock bar draws a message on one line, its line breaks as blanks.
    if (currentMessage().isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().windowText().color());
    painter.drawText(messageArea(), kMessageFlags, currentMessage());
}
