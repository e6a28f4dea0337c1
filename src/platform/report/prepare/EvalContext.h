#pragma once

#include <QString>
#include <QVariant>

class AggregateNode;

// What an expression can see while a band prints: the rows of the data sets,
// the run's variables and the running totals.
class EvalContext {
public:
    virtual ~EvalContext() = default;
    virtual QVariant fieldValue(const QString& dataset, const QString& field) const = 0;
    // Page, TotalPages, Date, Now, Time; an unknown name raises ReportError.
    virtual QVariant variable(const QString& name) const = 0;
    virtual QVariant aggregateValue(const AggregateNode& node) const = 0;
};
