/*
 * Carries a selection plan to the data set: a pending edit or insert is posted first, because the
 * query is then closed and reloaded with the plan's SQL and values.
 */
#include "records/selection/SelectionPlan.h"

#include "platform/data/Dataset.h"

void ApplySelection(Dataset& query, const SelectionPlan& plan)
{
    if (!plan.runsQuery)
        return;
    if (query.state() == DatasetState::Edit || query.state() == DatasetState::Insert)
        query.Post();
    query.close();
    query.setSQL(plan.sql);
    for (const auto& [name, value] : plan.params)
        query.setParam(name, value);
    query.open();
    if (plan.indexFields)
        query.setIndexFieldNames(*plan.indexFields);
}
