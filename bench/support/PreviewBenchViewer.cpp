/*
 * Gives each report preparation a PreparationWindow wrapped in TimedWindow. TimedWindow records,
 * once per preparation, how long after the last clicked() call that window became visible.
 * progressLine sums these records up against the number of runs.
 */
#include "support/PreviewBenchViewer.h"

#include <QProgressDialog>

#include "platform/report/preview/PreparationWindow.h"
#include "support/Timing.h"

namespace {

class TimedWindow : public PreparationProgress {
public:
    TimedWindow(const QElapsedTimer& click, std::vector<double>& shownMs) : click_(click), shownMs_(shownMs)
    {
    }

    bool proceed(int pages) override
    {
        const bool goOn = window_.proceed(pages);
        // This is checked at every progress step, because the window appears only after a delay.
        // noted_ keeps it to one entry per preparation.
        if (!noted_ && window_.window() && window_.window()->isVisible()) {
            noted_ = true;
            // With no clicked() call the timer is invalid, and 0 ms is recorded.
            shownMs_.push_back(click_.isValid() ? click_.nsecsElapsed() / 1e6 : 0);
        }
        return goOn;
    }

private:
    PreparationWindow window_;
    const QElapsedTimer& click_;
    std::vector<double>& shownMs_;
    bool noted_ = false;
};

} // namespace

std::unique_ptr<PreparationProgress> PreviewBenchViewer::preparing()
{
    return std::make_unique<TimedWindow>(click_, progressShownMs);
}

QString PreviewBenchViewer::progressLine(int runs) const
{
    if (progressShownMs.empty())
        return QString("  progress window not shown: each run prepared within %1 ms")
            .arg(PreparationWindow::ShowAfterMs);
    return QString(
               "  progress window shown median %1 ms after the click (%2 of %3 runs; target: under 500 ms)")
        .arg(Timing::of(progressShownMs).medianMs, 0, 'f', 0)
        .arg(progressShownMs.size())
        .arg(runs);
}
