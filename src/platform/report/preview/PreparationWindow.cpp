/*
 * Answers the preparation loop's per-page question of whether to go on. Calls before the next look
 * time return at once with the cancel state and touch no events. The first look, at ShowAfterMs,
 * creates and shows the dialog. Each later look, at most every IntervalMs, updates the page count
 * and processes pending events, so the window paints and a Cancel click is heard.
 */
#include "platform/report/preview/PreparationWindow.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace {

QString PagesSoFar(int pages)
{
    return pages == 1 ? QStringLiteral("Preparing the report: 1 page so far")
                      : QStringLiteral("Preparing the report: %L1 pages so far").arg(pages);
}

} // namespace

PreparationWindow::PreparationWindow(QWidget* parent) : parent_(parent)
{
    clock_.start();
}

PreparationWindow::~PreparationWindow() = default;

bool PreparationWindow::proceed(int pages)
{
    const qint64 now = clock_.elapsed();
    if (now < nextLook_)
        return !window_ || !window_->wasCanceled();
    // The next look time is set before any events are processed, so a nested call during
    // processEvents returns at once.
    nextLook_ = now + IntervalMs;
    if (!window_) {
        window_ = std::make_unique<QProgressDialog>(parent_);
        window_->setObjectName(QStringLiteral("PreparationProgress"));
        window_->setWindowTitle(QStringLiteral("Preparing"));
        window_->setCancelButtonText(QStringLiteral("Cancel"));
        window_->setRange(0, 0); // no end is known before the last row
        window_->setWindowModality(Qt::ApplicationModal);
        window_->setAutoClose(false);
        window_->setAutoReset(false);
        window_->setMinimumDuration(0);
        window_->setMinimumWidth(360);
    }
    window_->setLabelText(PagesSoFar(pages));
    if (!window_->isVisible())
        window_->show();
    QCoreApplication::processEvents();
    return !window_->wasCanceled();
}
