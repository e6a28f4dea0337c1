#pragma once

#include <QDialog>
#include <vector>

#include "records/ledgers/graphs/GraphPoint.h"

class QChart;
class QPushButton;

// The pie of a ledger's column totals, shown modally.
class TGraphForm : public QDialog {
    Q_OBJECT
public:
    TGraphForm(QWidget* owner, const QString& caption, const QString& title,
               const std::vector<GraphPoint>& points);

    QChart* Chart1 = nullptr;
    QPushButton* PrintBtn = nullptr;
};
