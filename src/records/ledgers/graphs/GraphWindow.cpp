/*
 * Sets up a graph dialog around a chart. It titles the window and the chart and hides the legend.
 * It places an antialiased chart view with zooming turned off above a left-aligned print button,
 * then centres the window on the primary screen.
 */
#include "records/ledgers/graphs/GraphWindow.h"

#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

QPushButton* GraphWindow::Build(QDialog& window, const QString& caption, const QString& title, QChart* chart,
                                const QString& printHint)
{
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    chart->setTitle(title);
    chart->legend()->hide();

    auto* view = new QChartView(chart, &window);
    view->setObjectName("ChartView");
    view->setRenderHint(QPainter::Antialiasing);
    view->setRubberBand(QChartView::NoRubberBand);

    // Printing a graph has no action yet; the button is part of the window.
    auto* print = new QPushButton("Print", &window);
    print->setObjectName("PrintBtn");
    print->setToolTip(printHint);

    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(view, 1);
    layout->addWidget(print, 0, Qt::AlignLeft);
    window.resize(800, 560);
    // The window is resized first so that its rect has its final size. Subtracting the window's
    // own centre from the screen's available centre then centres it. Without a primary screen, the
    // position is left alone.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    return print;
}
