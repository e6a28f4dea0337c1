#include "records/ledgers/graphs/TGraphForm2.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QLinearGradient>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QValueAxis>

#include "records/ledgers/graphs/BarLabels.h"
#include "records/ledgers/graphs/GraphPercent.h"
#include "records/ledgers/graphs/GraphWindow.h"

TGraphForm2::TGraphForm2(QWidget* owner, const QString& caption, const QString& title,
                         const std::vector<GraphPoint>& points)
    : QDialog(owner)
{
    setObjectName("GraphForm2");
    // One set per point, holding its total in its own category and nothing
    // elsewhere: stacked, that draws one bar per category in the point's own
    // colour, where plain grouped bars would sit side by side off centre.
    auto* series = new QStackedBarSeries;
    QStringList categories;
    QStringList labels;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const GraphPoint& point = points[i];
        auto* set = new QBarSet(point.label);
        for (std::size_t j = 0; j < points.size(); ++j)
            *set << (i == j ? point.value : 0.0);
        QLinearGradient gradient(0, 0, 1, 0);
        gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
        gradient.setColorAt(0, point.colour.lighter(160));
        gradient.setColorAt(1, point.colour);
        set->setBrush(gradient);
        set->setColor(point.colour);
        series->append(set);
        // Categories are the bars' places: captions may repeat ("20%" twice by default).
        categories << QString::number(i + 1);
        labels << point.label + "\n" + GraphPercent(points, i);
    }
    Chart1 = new QChart;
    Chart1->setObjectName("Chart1");
    Chart1->addSeries(series);
    auto* axisX = new QBarCategoryAxis;
    axisX->append(categories);
    axisX->setLabelsVisible(false);
    Chart1->addAxis(axisX, Qt::AlignBottom);
    series->attachAxis(axisX);
    auto* axisY = new QValueAxis;
    Chart1->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisY);
    Labels = new BarLabels(*Chart1, labels);
    PrintBtn = GraphWindow::Build(*this, caption, title, Chart1, "Print the graph");
}
