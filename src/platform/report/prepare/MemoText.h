#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/report/prepare/Expression.h"

class EvalContext;

// A memo's text split into literal parts and bracketed expressions.
class MemoText {
public:
    // Raises ReportError when an expression does not parse.
    MemoText(const QString& text, bool expressions);

    QString evaluate(const EvalContext& context, const QString& numberFormat,
                     const QString& dateFormat) const;
    void collectAggregates(std::vector<AggregateNode*>& into);
    void collectFields(std::vector<std::pair<QString, QString>>& into) const;

private:
    struct Segment {
        QString literal;
        std::unique_ptr<ExprNode> expression;
    };
    std::vector<Segment> segments_;
};
