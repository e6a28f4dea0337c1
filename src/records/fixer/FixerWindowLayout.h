#pragma once

#include <QSize>

class QDialog;
class QWidget;

// How both correction windows stand: header, body and status bar stacked
// edge to edge, a fixed size, centred on the screen.
class FixerWindowLayout {
public:
    static void Stack(QDialog& window, QWidget* head, QWidget* body, QWidget* statusBar, QSize size);
};
