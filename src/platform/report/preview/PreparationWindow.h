#pragma once

#include <QElapsedTimer>
#include <memory>

#include "platform/report/prepare/PreparationProgress.h"

class QProgressDialog;
class QWidget;

// The window of a long preparation: the pages so far and a Cancel button.
// It appears once preparing has taken ShowAfterMs, so a short report never
// flashes it, yet soon enough that, after what a report's button does before
// preparing (a selection run again over every row), it is up within half a
// second of the click. Preparing runs on the user-interface thread, so from then on
// the window keeps itself painted and hears its button through events
// processed from the preparation loop, at most every IntervalMs; being modal,
// it keeps the rest of the program from being used meanwhile. Before it
// appears no event is processed at all.
class PreparationWindow : public PreparationProgress {
public:
    static constexpr int ShowAfterMs = 150;
    static constexpr int IntervalMs = 50;

    explicit PreparationWindow(QWidget* parent = nullptr);
    ~PreparationWindow() override;

    bool proceed(int pages) override;
    // Null until the window has appeared.
    QProgressDialog* window() const { return window_.get(); }

private:
    QWidget* parent_;
    QElapsedTimer clock_;
    qint64 nextLook_ = ShowAfterMs;
    std::unique_ptr<QProgressDialog> window_;
};
