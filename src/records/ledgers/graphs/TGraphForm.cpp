/*
 * Builds a modal pie dialog in which each point becomes one slice, coloured as the point and
 * labelled with its name and its percentage of the total; the shared frame and print button come
 * from GraphWindow.
 */
#include "records/ledgers/graphs/TGraphForm.h"

#include <QChart>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>

#include "common/Money.h"
#include "records/ledgers/graphs/GraphPercent.h"
#include "records/ledgers/graphs/GraphWindow.h"

TGraphForm::TGraphForm(QWidget* owner, const QString& caption, const QString& title,
                       const std::vector<GraphPoint>& points)
    : QDialog(owner)
{
    setObjectName("GraphForm");
    auto* series = new QPieSeries;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const GraphPoint& point = points[i];
        QPieSlice* slice = series->append(point.label + " " + GraphPercent(points, i), point.value);
        slice->setColor(point.colour);
        // Labels of empty slices would pile up in one unreadable spot; the slice stays in its place.
        slice->setLabelVisible(RoundCents(point.value) != 0);
    }
    Chart1 = new QChart;
    Chart1->setObjectName("Chart1");
    Chart1->addSeries(series);
    // Build gives the chart its title, hides its legend and puts it into the view; the returned
    // button is kept as PrintBtn.
    PrintBtn = GraphWindow::Build(*this, caption, title, Chart1, "Print Graph");
}
