#pragma once

#include <QString>

class QChart;
class QDialog;
class QPushButton;

// The frame both graph windows share: the chart filling the window without
// legend, zoom or panning, a print button beneath it, only a close box, and
// the window centred on the screen.
class GraphWindow {
public:
    // Takes the chart; returns the print button (named "PrintBtn").
    static QPushButton* Build(QDialog& window, const QString& caption, const QString& title, QChart* chart,
                              const QString& printHint);
};
