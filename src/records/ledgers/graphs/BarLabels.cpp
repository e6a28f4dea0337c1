#include "records/ledgers/graphs/BarLabels.h"

#include <QAbstractAxis>
#include <QChart>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace {

// Between the axis line and the labels, and between neighbouring labels.
constexpr qreal Gap = 4;

} // namespace

BarLabels::BarLabels(QChart& chart, const QStringList& texts) : QObject(&chart), chart_(chart)
{
    const QList<QAbstractAxis*> axes = chart.axes(Qt::Horizontal);
    QTextOption centred(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& text : texts) {
        auto* item = new QGraphicsTextItem(&chart);
        item->document()->setDefaultTextOption(centred);
        item->document()->setDocumentMargin(0);
        item->setPlainText(text);
        item->setToolTip(QString(text).replace('\n', ' '));
        if (!axes.isEmpty()) {
            item->setFont(axes.first()->labelsFont());
            item->setDefaultTextColor(axes.first()->labelsColor());
        }
        items_ << item;
    }
    connect(&chart, &QChart::plotAreaChanged, this, &BarLabels::layOut);
    layOut(chart.plotArea());
}

void BarLabels::layOut(const QRectF& plotArea)
{
    if (items_.isEmpty() || plotArea.width() <= 0)
        return;
    const qreal share = plotArea.width() / qreal(items_.size());
    qreal tallest = 0;
    for (qsizetype i = 0; i < items_.size(); ++i) {
        QGraphicsTextItem* item = items_[i];
        item->setTextWidth(std::max<qreal>(1, share - Gap));
        item->setPos(plotArea.left() + qreal(i) * share + Gap / 2, plotArea.bottom() + Gap);
        tallest = std::max(tallest, item->boundingRect().height());
    }
    // The labels stand in the chart's bottom margin. Its height does not
    // change the plot's width, so the layout this asks for settles at once.
    QMargins margins = chart_.margins();
    const int needed = int(std::ceil(tallest + 2 * Gap));
    if (margins.bottom() != needed) {
        margins.setBottom(needed);
        chart_.setMargins(margins);
    }
}
