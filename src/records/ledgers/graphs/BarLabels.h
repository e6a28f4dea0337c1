#pragma once

#include <QList>
#include <QObject>
#include <QRectF>
#include <QStringList>

class QChart;
class QGraphicsTextItem;

// The names under the bars of a chart, one per bar whatever the texts (the
// chart's own category axis merges equal names into one category and cuts a
// long name short). Each is wrapped to its bar's share of the plot width and
// centred under the bar, with its whole text in its tool tip; the chart's
// bottom margin grows to hold the tallest.
class BarLabels : public QObject {
    Q_OBJECT
public:
    // One text per bar, in bar order; the chart must already hold its axes.
    BarLabels(QChart& chart, const QStringList& texts);

    const QList<QGraphicsTextItem*>& items() const { return items_; }

private:
    void layOut(const QRectF& plotArea);

    QChart& chart_;
    QList<QGraphicsTextItem*> items_;
};
