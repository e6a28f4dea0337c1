#include "mainform/PageLeave.h"

#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

#include "records/pagekit/PageExit.h"

PageLeave::PageLeave(QTabWidget& pages) : QObject(&pages), pages_(pages)
{
    pages.tabBar()->installEventFilter(this);
}

void PageLeave::Leave(QWidget* page)
{
    if (!page)
        return;
    if (PageExit* exit = PageExit::Of(*page))
        exit->Leave();
}

bool PageLeave::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const QTabBar* bar = pages_.tabBar();
        const int tab = bar->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // What is raised here reaches the exception log; the press then never
        // reaches the tab bar, so the page stays.
        if (watched == bar && tab >= 0 && tab != bar->currentIndex())
            Leave(pages_.currentWidget());
    }
    return QObject::eventFilter(watched, event);
}
