/*
 * Makes a "contains" condition. term binds the %-wrapped text to the plan under param and returns
 * the quoted column compared by LIKE with that parameter.
 */
#include "records/selection/ContainsMatch.h"

#include "platform/data/Schema.h"
#include "records/selection/SelectionPlan.h"

QString ContainsMatch::pattern(const QString& text)
{
    // For the text "ab" the bound value is "%ab%".
    return '%' + text + '%';
}

QString ContainsMatch::condition(const QString& column, const QString& param)
{
    return QuoteIdentifier(column) + " LIKE :" + param;
}

QString ContainsMatch::term(SelectionPlan& plan, const QString& column, const QString& param,
                            const QString& text)
{
    plan.params.emplace_back(param, pattern(text));
    return condition(column, param);
}
