#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

class EvalContext;

// A parsed bracketed expression: numbers, 'texts', data fields
// (DS."Field" or <DS."Field">), variables, + - * / and parentheses, and the
// totals SUM(expression[, band]) and COUNT([band]).
class ExprNode {
public:
    virtual ~ExprNode() = default;
    virtual QVariant evaluate(const EvalContext& context) const = 0;
    // Every total inside this expression, for the engine to keep up to date.
    virtual void collectAggregates(std::vector<class AggregateNode*>&) {}
    // Every data field read, as (data set, field).
    virtual void collectFields(std::vector<std::pair<QString, QString>>&) const {}
};

class AggregateNode : public ExprNode {
public:
    enum class Function { Sum, Count };
    AggregateNode(Function function, std::unique_ptr<ExprNode> argument, QString band)
        : function_(function), argument_(std::move(argument)), band_(std::move(band))
    {
    }

    QVariant evaluate(const EvalContext& context) const override;
    void collectAggregates(std::vector<AggregateNode*>& into) override { into.push_back(this); }
    void collectFields(std::vector<std::pair<QString, QString>>& into) const override
    {
        if (argument_)
            argument_->collectFields(into);
    }

    Function function() const { return function_; }
    // Sum: the value to add for the row being printed.
    const ExprNode* argument() const { return argument_.get(); }
    // The data band whose rows count; empty for every data band of the page.
    const QString& band() const { return band_; }

private:
    Function function_;
    std::unique_ptr<ExprNode> argument_;
    QString band_;
};

namespace Expression {
// Raises ReportError naming the expression when it does not parse.
std::unique_ptr<ExprNode> parse(const QString& text);
// The numeric value of a result: null counts 0, a text must read as a number.
double toNumber(const QVariant& value);
} // namespace Expression
