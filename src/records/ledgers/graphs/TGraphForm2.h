#pragma once

#include <QDialog>
#include <vector>

#include "records/ledgers/graphs/GraphPoint.h"

class BarLabels;
class QChart;
class QPushButton;

// The bars of a ledger's column totals, one colour per bar, shown modally.
class TGraphForm2 : public QDialog {
    Q_OBJECT
public:
    TGraphForm2(QWidget* owner, const QString& caption, const QString& title,
                const std::vector<GraphPoint>& points);

    QChart* Chart1 = nullptr;
    BarLabels* Labels = nullptr; // the bars' captions and percentages
    QPushButton* PrintBtn = nullptr;
};
