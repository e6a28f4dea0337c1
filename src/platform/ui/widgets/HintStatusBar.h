#pragma once

#include <QRect>
#include <QStatusBar>

// A tool window's status bar that echoes the hint (status tip) of the
// control under the mouse. A dialog has no main window to show status tips,
// so the bar listens for them on the window it is made in. A hint may hold
// line breaks: the bar shows each line and stands tall enough for the
// tallest hint of its window.
class HintStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit HintStatusBar(QWidget* window);

    // Where the hint is drawn.
    QRect messageArea() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The height the window's hints need beyond one line.
    int extraHeight() const;

    QWidget* window_;
};
