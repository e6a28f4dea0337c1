/*
 * Keeps a page's typed values when the user leaves it, through two watchers the constructor
 * installs: an event filter on the page for its hiding, and a handler of the application's focus
 * changes. Both watchers end in Leave, which commits open grid editors and then posts the row.
 * Both run Leave through reporting, so an error goes to the application's exception report instead
 * of out of the event. Of finds the exit as a direct child of the page, which is where the
 * constructor's QObject parent puts it.
 */
#include "records/pagekit/PageExit.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <exception>

#include "common/AppError.h"
#include "platform/data/Dataset.h"
#include "platform/ui/Application.h"
#include "platform/ui/db/DBGrid.h"

namespace {

// True for the area itself or any widget inside it; a null widget or area counts as outside, which
// covers a focus that comes from nothing or goes to nothing.
bool Inside(const QWidget* widget, const QWidget* area)
{
    return widget && area && (widget == area || area->isAncestorOf(widget));
}

// When there is no current Application, the message is dropped.
void ReportException(const QString& message)
{
    if (const Application* app = Application::current())
        app->reportException(message);
}

} // namespace

PageExit::PageExit(QWidget& page, const char* name, Dataset& rows, std::initializer_list<QWidget*> watched,
                   NewRows newRows)
    : QObject(&page), page_(page), rows_(rows), newRows_(newRows)
{
    setObjectName(QString::fromLatin1(name));
    // The watched controls are held as QPointer, so a control deleted later reads as null and
    // Inside then counts it as outside.
    for (QWidget* control : watched)
        watched_ << control;
    page.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &PageExit::focusMoved);
}

PageExit* PageExit::Of(QWidget& page)
{
    return page.findChild<PageExit*>(QString(), Qt::FindDirectChildrenOnly);
}

void PageExit::Leave()
{
    // Grid editors are committed first, so a typed cell reaches its field before the state is
    // checked and the row posted.
    DBGrid::CommitEditors(page_);
    if (rows_.state() == DatasetState::Edit)
        rows_.Post();
    else if (newRows_ == NewRows::Kept && rows_.state() == DatasetState::Insert)
        rows_.CheckBrowseMode(); // a new row with typed values is posted, an untouched one dropped
}

void PageExit::onEntered(std::function<void()> step)
{
    entered_ = std::move(step);
}

bool PageExit::eventFilter(QObject* watched, QEvent* event)
{
    // Hidden itself (another page shown), not with the window that closes or goes.
    if (watched == &page_ && event->type() == QEvent::Hide && page_.isHidden())
        reporting([this] { Leave(); });
    return QObject::eventFilter(watched, event);
}

void PageExit::focusMoved(QWidget* old, QWidget* now)
{
    // A dialog, a menu or another window taking the focus is no move within the page's window.
    if (!now || now->window() != page_.window() || !page_.isVisible())
        return;
    // The entered step runs first, for a move from outside the page into it; the leaving check
    // then looks only at the watched controls.
    reporting([&] {
        if (entered_ && !Inside(old, &page_) && Inside(now, &page_))
            entered_();
        // One Leave is enough however many watched controls the focus left; the return ends the
        // walk after the first.
        for (const QPointer<QWidget>& control : watched_)
            if (Inside(old, control) && !Inside(now, control)) {
                Leave();
                return;
            }
    });
}

// Only AppError and std::exception are caught: an AppError gives its own message, and any other
// exception gives what() decoded in the local 8-bit encoding.
void PageExit::reporting(const std::function<void()>& step)
{
    try {
        step();
    } catch (const AppError& e) {
        ReportException(e.message());
    } catch (const std::exception& e) {
        ReportException(QString::fromLocal8Bit(e.what()));
    }
}
