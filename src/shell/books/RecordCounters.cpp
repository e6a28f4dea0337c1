/*
 * Keeps one counter per table in AppState (NamesLastRef, ExpendLastRef, IncomeLastRef) and here
 * one Assigned record per table. Before a post, Number fills an empty Ref from the counter and
 * records the number given; on a refused post, Renumber checks that the refusal is a duplicate of
 * that very number and, once only, moves the counter past the table's stored maximum so the caller
 * writes the row again. The Init methods seed the counters from the open queries.
 */
#include "shell/books/RecordCounters.h"

#include <algorithm>

#include "platform/data/DatabaseError.h"
#include "platform/data/Dataset.h"
#include "platform/data/Schema.h"
#include "platform/data/Statement.h"
#include "shell/AppState.h"

namespace {

const QString kRef = QStringLiteral("Ref");

// The highest Ref: the last row in Ref order; the query is left ordered by
// `order`, its current row the one with the highest Ref.
int HighestRef(Dataset& query, const QString& order)
{
    if (!query.active())
        query.open();
    query.setIndexFieldNames(kRef);
    query.Last();
    const int highest = query.IsEmpty() ? 0 : query.FieldByName(kRef).AsInteger();
    query.setIndexFieldNames(order);
    return highest;
}

// The highest Ref in the file, rows of other programs included.
int StoredHighestRef(Dataset& query)
{
    // Asks the table itself rather than the query's rows, so rows written since the query opened
    // count. An empty table gives NULL, whose text is empty and converts to 0.
    Statement highest(query.connection(), "SELECT MAX(Ref) FROM " + QuoteIdentifier(query.updateTable()));
    return highest.step() ? highest.columnText(0).toInt() : 0;
}

void GiveNumber(Dataset& dataset, int number, bool invoice)
{
    dataset.FieldByName(kRef).setAsInteger(number);
    // The expense's invoice text is its record number.
    if (invoice)
        dataset.FieldByName(QStringLiteral("Invoice")).setAsString(QString::number(number));
}

// A row without a number gets the counter's next one.
void Number(Dataset& dataset, int& counter, RecordCounters::Assigned& assigned, bool invoice)
{
    // Reset on every post, so a number given by an earlier post never qualifies for a retry.
    assigned = {};
    // Any Ref already present, typed by hand or taken through TakeIncomeRef, is kept and the
    // counter is not moved.
    if (!dataset.FieldByName(kRef).AsString().isEmpty())
        return;
    ++counter;
    GiveNumber(dataset, counter, invoice);
    assigned.ref = counter;
}

bool IsDuplicateRef(const Dataset& dataset, const DatabaseError& refusal)
{
    // Matches the engine's text for a unique Ref refusal on this dataset's table, such as "UNIQUE
    // constraint failed: Expend.Ref", in any letter case.
    const QString unique = "UNIQUE constraint failed: " + dataset.updateTable() + '.' + kRef;
    return refusal.message().contains(unique, Qt::CaseInsensitive);
}

// Only a number this post gave out is replaced, and only once: a Ref typed
// by hand is the user's to change.
bool Renumber(Dataset& dataset, const DatabaseError& refusal, int& counter,
              RecordCounters::Assigned& assigned, bool invoice)
{
    // Gives up when no number was given, a retry was already made, the row no longer holds the
    // given number, or the refusal is not a duplicate Ref.
    if (assigned.ref == 0 || assigned.retried || dataset.FieldByName(kRef).AsInteger() != assigned.ref ||
        !IsDuplicateRef(dataset, refusal))
        return false;
    // For example, counter 41 and stored maximum 57 give 58; counter 60 and stored maximum 57 give
    // 61.
    counter = std::max(counter, StoredHighestRef(dataset)) + 1;
    GiveNumber(dataset, counter, invoice);
    assigned = {counter, true};
    return true;
}

} // namespace

RecordCounters::RecordCounters(AppState& state) : state_(state)
{
    state_.Names.BeforePost = [this](Dataset& d) { NamesBeforePost(d); };
    state_.Expend.BeforePost = [this](Dataset& d) { ExpendBeforePost(d); };
    state_.Income.BeforePost = [this](Dataset& d) { IncomeBeforePost(d); };
    state_.Names.AfterDelete = [this](Dataset& d) { NamesAfterDelete(d); };
    state_.Names.OnPostError = [this](Dataset& d, const DatabaseError& e) { return NamesPostError(d, e); };
    state_.Expend.OnPostError = [this](Dataset& d, const DatabaseError& e) { return ExpendPostError(d, e); };
    state_.Income.OnPostError = [this](Dataset& d, const DatabaseError& e) { return IncomePostError(d, e); };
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

// Incremented before it is returned, so a counter of 12 hands out 13 and keeps 13.
int RecordCounters::TakeIncomeRef(AppState& state)
{
    return ++state.IncomeLastRef;
}

void RecordCounters::NamesBeforePost(Dataset& dataset)
{
    Number(dataset, state_.NamesLastRef, names_, false);
}

void RecordCounters::ExpendBeforePost(Dataset& dataset)
{
    Number(dataset, state_.ExpendLastRef, expend_, true);
}

void RecordCounters::IncomeBeforePost(Dataset& dataset)
{
    Number(dataset, state_.IncomeLastRef, income_, false);
}

void RecordCounters::NamesAfterDelete(Dataset& dataset)
{
    // Only a row now current whose Ref equals the counter makes the counter be read again;
    // InitNamesRef also leaves Names ordered by Surname.
    if (!dataset.IsEmpty() && dataset.FieldByName(kRef).AsInteger() == state_.NamesLastRef)
        InitNamesRef();
}

bool RecordCounters::NamesPostError(Dataset& dataset, const DatabaseError& refusal)
{
    return Renumber(dataset, refusal, state_.NamesLastRef, names_, false);
}

bool RecordCounters::ExpendPostError(Dataset& dataset, const DatabaseError& refusal)
{
    return Renumber(dataset, refusal, state_.ExpendLastRef, expend_, true);
}

bool RecordCounters::IncomePostError(Dataset& dataset, const DatabaseError& refusal)
{
    return Renumber(dataset, refusal, state_.IncomeLastRef, income_, false);
}
