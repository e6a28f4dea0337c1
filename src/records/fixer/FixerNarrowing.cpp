/*
 * Builds the Fixer's narrowing query: a contains match of the from text on one column, and
 * optionally a second match of the filter on the column that the selector's item names.
 */
#include "records/fixer/FixerNarrowing.h"

#include <QComboBox>
#include <QStringList>

#include "platform/data/Schema.h"
#include "records/selection/ContainsMatch.h"
#include "records/selection/RecordSelection.h"

int FixerNarrowing::ChosenIndex(const QComboBox& combo)
{
    const int index = combo.currentIndex();
    // Typed text that differs from the chosen item, such as item Name edited to Nam, counts as no
    // choice and gives -1.
    return index >= 0 && combo.itemText(index) == combo.currentText() ? index : -1;
}

QString FixerNarrowing::SelectorColumn(RecordPage page, const QComboBox& selector)
{
    const int index = ChosenIndex(selector);
    if (index < 0)
        return {};
    const auto item = RecordSelection(page).item(selector.itemText(index));
    return item ? item->column : QString();
}

SelectionPlan FixerNarrowing::Plan(RecordPage page, const QString& column, const QString& from,
                                   const QString& selectorColumn, const QString& filter)
{
    SelectionPlan plan;
    QStringList conditions;
    // An empty from adds the condition 0, which is false, so the query selects no rows; a from
    // with no column adds nothing.
    if (from.isEmpty())
        conditions << "0";
    else if (!column.isEmpty())
        conditions << ContainsMatch::term(plan, column, "f1", from);
    if (!selectorColumn.isEmpty())
        conditions << ContainsMatch::term(plan, selectorColumn, "f2", filter);
    // The table name is quoted; with no condition at all the query selects every row.
    plan.sql = "SELECT * FROM " + QuoteIdentifier(PageTable(page));
    if (!conditions.isEmpty())
        plan.sql += " WHERE " + conditions.join(" AND ");
    return plan;
}
