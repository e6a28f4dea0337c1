/*
 * Tests the record counters on a database that the fixture's constructor opens fresh before each
 * test. InitExpendRef and InitNamesRef read the table's highest Ref into the run's counter, and
 * each posted append then takes the next number.
 */
#include <gtest/gtest.h>

#include "shell/AppState.h"
#include "shell/DatabaseOpener.h"
#include "shell/RecordCounters.h"
#include "support/TestServices.h"

namespace {

class RecordCountersTest : public ::testing::Test {
protected:
    RecordCountersTest() { EXPECT_TRUE(DatabaseOpener(state, *services.dialogs).OpenDatabase()); }

    void addExpense(const QString& invoice)
    {
        state.Expend.Append();
        state.Expend.FieldByName("Invoice").setAsString(invoice);
        state.Expend.Post();
    }

    TestServices services;
    AppState state{FixedPaths::From(services.paths)};
    RecordCounters counters{state};
};

TEST_F(RecordCountersTest, AnEmptyTableStartsAtZeroAndNumbersFromOne)
{
    counters.InitExpendRef();
    EXPECT_EQ(state.ExpendLastRef, 0);
    addExpense("typed");
    addExpense("");
    EXPECT_EQ(state.ExpendLastRef, 2);
    state.Expend.setIndexFieldNames("Ref");
    state.Expend.First();
    EXPECT_EQ(state.Expend.FieldByName("Ref").AsInteger(), 1);
    // Ordered by Ref, the first row has Ref 1 and its Invoice holds "1", not the typed text:
    // posting an expense copies its new number into Invoice.
    EXPECT_EQ(state.Expend.FieldByName("Invoice").AsString(), "1");
}

TEST_F(RecordCountersTest, CountersStartFromTheHighestRefAndLeaveTheirOrder)
{
    for (int ref : {7, 3, 12}) {
        state.Names.Append();
        state.Names.FieldByName("Ref").setAsInteger(ref);
        state.Names.FieldByName("Surname").setAsString(QString("Name%1").arg(ref));
        state.Names.Post();
    }
    counters.InitNamesRef();
    EXPECT_EQ(state.NamesLastRef, 12);
    // Reading the counter leaves the table's index order as it was and makes the row holding the
    // highest Ref current.
    EXPECT_EQ(state.Names.indexFieldNames(), "Surname");
    EXPECT_EQ(state.Names.FieldByName("Ref").AsInteger(), 12);

    // Deleting the highest number in the run does not give it out again.
    state.Names.Delete();
    state.Names.Append();
    state.Names.Post();
    EXPECT_EQ(state.Names.FieldByName("Ref").AsInteger(), 13);
}

} // namespace
