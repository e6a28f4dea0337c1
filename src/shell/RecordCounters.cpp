#include "shell/RecordCounters.h"

#include "platform/data/Dataset.h"
#include "shell/AppState.h"

namespace {

// The highest Ref: the last row in Ref order; the query is left ordered by
// `order`, its current row the one with the highest Ref.
int HighestRef(Dataset& query, const QString& order)
{
    if (!query.active())
        query.open();
    query.setIndexFieldNames(QStringLiteral("Ref"));
    query.Last();
    const int highest = query.IsEmpty() ? 0 : query.FieldByName(QStringLiteral("Ref")).AsInteger();
    query.setIndexFieldNames(order);
    return highest;
}

// True when the row had no number and got the counter's next one.
bool Number(Dataset& dataset, int& counter)
{
    Field ref = dataset.FieldByName(QStringLiteral("Ref"));
    if (!ref.AsString().isEmpty())
        return false;
    ++counter;
    ref.setAsInteger(counter);
    return true;
}

} // namespace

RecordCounters::RecordCounters(AppState& state) : state_(state)
{
    state_.Names.BeforePost = [this](Dataset& d) { NamesBeforePost(d); };
    state_.Expend.BeforePost = [this](Dataset& d) { ExpendBeforePost(d); };
    state_.Income.BeforePost = [this](Dataset& d) { IncomeBeforePost(d); };
    state_.Names.AfterDelete = [this](Dataset& d) { NamesAfterDelete(d); };
}

void RecordCounters::InitExpendRef()
{
    state_.ExpendLastRef = HighestRef(state_.Expend, QStringLiteral("Date"));
}

void RecordCounters::InitIncomeRef()
{
    state_.IncomeLastRef = HighestRef(state_.Income, QStringLiteral("Date"));
}

void RecordCounters::InitNamesRef()
{
    state_.NamesLastRef = HighestRef(state_.Names, QStringLiteral("Surname"));
}

void RecordCounters::NamesBeforePost(Dataset& dataset)
{
    Number(dataset, state_.NamesLastRef);
}

void RecordCounters::ExpendBeforePost(Dataset& dataset)
{
    // The expense's invoice text is its record number.
    if (Number(dataset, state_.ExpendLastRef))
        dataset.FieldByName(QStringLiteral("Invoice")).setAsString(QString::number(state_.ExpendLastRef));
}

void RecordCounters::IncomeBeforePost(Dataset& dataset)
{
    Number(dataset, state_.IncomeLastRef);
}

void RecordCounters::NamesAfterDelete(Dataset& dataset)
{
    if (!dataset.IsEmpty() && dataset.FieldByName(QStringLiteral("Ref")).AsInteger() == state_.NamesLastRef)
        InitNamesRef();
}
