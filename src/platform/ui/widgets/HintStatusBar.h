#pragma once

#include <QStatusBar>

// A tool window's status bar that echoes the hint (status tip) of the
// control under the mouse. A dialog has no main window to show status tips,
// so the bar listens for them on the window it is made in.
class HintStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit HintStatusBar(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
