#include "mainform/PageLeave.h"

#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

#include "platform/data/Dataset.h"
#include "platform/ui/db/DBGrid.h"
#include "records/pagekit/PageExit.h"
#include "shell/AppState.h"

PageLeave::PageLeave(QTabWidget& pages, AppState& state) : QObject(&pages), pages_(pages), state_(state)
{
    pages.tabBar()->installEventFilter(this);
}

void PageLeave::Leave(QWidget* page)
{
    if (!page)
        return;
    if (PageExit* exit = PageExit::Of(*page)) {
        exit->Leave();
        return;
    }
    DBGrid::CommitEditors(*page);
    const QString name = page->objectName();
    Dataset* rows = nullptr;
    bool insertToo = false;
    if (name == QLatin1String("TabClients")) {
        rows = &state_.Names;
        insertToo = true;
    }
    if (!rows)
        return;
    if (rows->state() == DatasetState::Edit)
        rows->Post();
    else if (insertToo && rows->state() == DatasetState::Insert)
        rows->CheckBrowseMode(); // a new client with typed values is posted, an untouched one dropped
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
