#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "records/ledgers/graphs/GraphPoint.h"

struct ExpenseTotals;
struct IncomeTotals;

// What the graph buttons chart: one point per amount column in footer order
// (Tax and Bank are not charted), and the chart's title.
class GraphPoints {
public:
    // captions: the footer captions of F1 ... F7 (LabF1 ... LabF7).
    static std::vector<GraphPoint> Expense(const ExpenseTotals& totals, const QStringList& captions);
    // captions: the footer captions of F1 ... F5 (Spare1 ... Spare5).
    static std::vector<GraphPoint> Income(const IncomeTotals& totals, const QStringList& captions);

    // "Expense : Supplier = Smith" while the page's selection narrows the
    // rows (selector not on "All", filter not "y"), else just "Expense".
    static QString Title(const QString& ledgerName, const QString& selectorText, const QString& filterText);
};
