#include "records/selection/SelectionRunner.h"

#include "platform/data/Dataset.h"
#include "platform/os/BusyCursor.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/widgets/DropDownList.h"
#include "records/selection/RecordSelection.h"

SelectionRunner::SelectionRunner(RecordPage page, Dataset& query, QString& selField, Controls controls)
    : page_(page), query_(query), selField_(selField), c_(controls)
{
}

void SelectionRunner::run(const std::function<void(SelectionPlan&)>& prepare)
{
    BusyCursor busy;
    const SelectionInput input{c_.selector.currentText(), c_.sort.currentText(), c_.filter.text(), selField_,
                               query_.indexFieldNames()};
    SelectionPlan plan = RecordSelection(page_).plan(input);
    // Setting the text reruns the selection nested; this plan already uses the new text.
    if (plan.filterRewrite)
        c_.filter.setText(*plan.filterRewrite);
    if (plan.selField)
        selField_ = *plan.selField;
    if (prepare)
        prepare(plan);
    ApplySelection(query_, plan);
    // Not while the user types a field or an order: the keys still to come are theirs.
    if (plan.focusFilter && !c_.selector.typing() && !c_.sort.typing())
        c_.filter.setFocus();
    if (plan.cursor != CursorStays)
        c_.grid.setSelectedIndex(plan.cursor);
}

bool SelectionRunner::oneDate(const QDate& date)
{
    ApplySelection(query_, RecordSelection(page_).oneDate(date));
    return !query_.IsEmpty() && query_.FieldByName("Date").AsDate() == date;
}
