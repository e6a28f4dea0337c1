/*
 * Tests how the record counters number new rows in the Names, Expense and Income tables when other
 * writers share the database file. Each posted append takes the counter plus one. If the database
 * refuses that number, the row is given the highest Ref in the file plus one and posted once more.
 * A second refusal is thrown to the caller, with the row still in insert state. Refs set by hand,
 * or taken with TakeIncomeRef, are not renumbered. The last tests trace which deletions move the
 * counter.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/data/DatabaseError.h"
#include "shell/AppState.h"
#include "shell/books/DatabaseOpener.h"
#include "shell/books/RecordCounters.h"
#include "support/TestServices.h"

namespace {

class RecordCountersTest : public ::testing::Test {
protected:
    // Each test starts on a newly opened database, so every table begins empty.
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
    EXPECT_EQ(state.Names.indexFieldNames(), "Surname");
    EXPECT_EQ(state.Names.FieldByName("Ref").AsInteger(), 12);

    // Deleting the highest number in the run does not give it out again.
    state.Names.Delete();
    state.Names.Append();
    state.Names.Post();
    EXPECT_EQ(state.Names.FieldByName("Ref").AsInteger(), 13);
}

} // namespace

namespace {

// Each numbered table: its query, its counter, and the table another program writes.
struct NumberedTable {
    // Suffix that each instantiation gives its test names.
    const char* name;
    // Member pointers let one test body reach the dataset and the counter of whichever table the
    // parameter names.
    Dataset AppState::*query;
    int AppState::*counter;
    // The SQL table name, which for expenses differs from the dataset's name.
    const char* table;
};

const NumberedTable kTables[] = {
    {"Names", &AppState::Names, &AppState::NamesLastRef, "Names"},
    {"Expend", &AppState::Expend, &AppState::ExpendLastRef, "Expense"},
    {"Income", &AppState::Income, &AppState::IncomeLastRef, "Income"},
};

class NumberingRetry : public RecordCountersTest, public ::testing::WithParamInterface<NumberedTable> {
protected:
    Dataset& query() { return state.*(GetParam().query); }
    int& counter() { return state.*(GetParam().counter); }
    // A row written past the query, as another program on the same file would.
    void addElsewhere(int ref)
    {
        // Inserted straight through the connection, so the dataset neither sees the row nor moves
        // its counter.
        state.FDCon.execute(QString("INSERT INTO %1 (Ref) VALUES (%2)").arg(GetParam().table).arg(ref));
    }
    int refNow() { return query().FieldByName("Ref").AsInteger(); }
};

TEST_P(NumberingRetry, ANumberTakenElsewhereIsReplacedByTheNextOneInTheFile)
{
    // This row is posted before the counters are read, so they start from the file's highest Ref,
    // 1.
    query().Append();
    query().Post();
    counters.InitNamesRef();
    counters.InitExpendRef();
    counters.InitIncomeRef();
    ASSERT_EQ(counter(), 1);
    addElsewhere(2);
    addElsewhere(3);

    // The counter offers 2, which the file already holds. The retry takes the file's highest, 3,
    // plus one, giving 4, and the counter follows it.
    query().Append();
    query().Post();
    EXPECT_EQ(refNow(), 4);
    EXPECT_EQ(counter(), 4);
    EXPECT_EQ(query().state(), DatasetState::Browse);
    query().Append();
    query().Post();
    EXPECT_EQ(refNow(), 5);
}

TEST_P(NumberingRetry, OnlyTheSecondRefusalIsReportedAndTheRowKeepsItsNewNumber)
{
    counters.InitNamesRef();
    counters.InitExpendRef();
    counters.InitIncomeRef();
    addElsewhere(1);
    // Number 2 is taken too by the time the row is written again.
    state.FDCon.execute(QString("CREATE TRIGGER Taken BEFORE INSERT ON %1 WHEN NEW.Ref = 2 BEGIN "
                                "SELECT RAISE(ABORT, 'UNIQUE constraint failed: %1.Ref'); END")
                            .arg(GetParam().table));
    // The counter offers 1, which is refused as taken elsewhere. The retry picks 2, which the
    // trigger refuses as well, so this second refusal reaches the caller.
    query().Append();
    EXPECT_THROW(query().Post(), DatabaseError);
    // The row stays in insert state holding its new number, and the counter has already moved to
    // it.
    EXPECT_EQ(query().state(), DatasetState::Insert);
    EXPECT_EQ(refNow(), 2);
    EXPECT_EQ(counter(), 2);

    // Posting again keeps that number.
    state.FDCon.execute("DROP TRIGGER Taken");
    query().Post();
    EXPECT_EQ(refNow(), 2);
    EXPECT_EQ(counter(), 2);
}

TEST_P(NumberingRetry, ARefTypedByHandIsRefusedAtOnce)
{
    addElsewhere(5);
    query().Append();
    // A Ref set before posting is not replaced, so the clash with row 5 fails on the first try and
    // the counter stays at its start, 0.
    query().FieldByName("Ref").setAsInteger(5);
    EXPECT_THROW(query().Post(), DatabaseError);
    EXPECT_EQ(refNow(), 5);
    EXPECT_EQ(counter(), 0);
}

// Each instantiated case is named after its table's name field.
INSTANTIATE_TEST_SUITE_P(Tables, NumberingRetry, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordCountersTest, TheRetriedExpenseCopiesItsNewNumberIntoInvoice)
{
    counters.InitExpendRef();
    state.FDCon.execute("INSERT INTO Expense (Ref, Invoice) VALUES (1, 'theirs')");
    addExpense("typed");
    // Ref 1 was taken elsewhere, so the retry gives 2, and Invoice is rewritten with that number
    // rather than the typed text or the first offer.
    EXPECT_EQ(state.Expend.FieldByName("Ref").AsInteger(), 2);
    EXPECT_EQ(state.Expend.FieldByName("Invoice").AsString(), "2");
}

TEST_F(RecordCountersTest, AnIncomeNumberTakenAtOnceIsKeptAndARefusedOneIsSkipped)
{
    state.FDCon.execute("INSERT INTO Income (Ref) VALUES (3)");
    // Refresh lets the dataset see the row written through the connection before the counter is
    // read.
    state.Income.Refresh();
    counters.InitIncomeRef();
    // TakeIncomeRef moves the counter itself, from 3 to 4, and returns the new number.
    const int taken = RecordCounters::TakeIncomeRef(state);
    EXPECT_EQ(taken, 4);
    EXPECT_EQ(state.IncomeLastRef, 4);
    state.Income.Append();
    state.Income.FieldByName("Ref").setAsInteger(taken);
    state.Income.Post();
    EXPECT_EQ(state.Income.FieldByName("Ref").AsInteger(), 4);
    EXPECT_EQ(state.IncomeLastRef, 4) << "the numbering leaves the taken number as it is";

    // Another program wrote the next number first: the post is refused, the
    // row is not renumbered and the number is not given back.
    state.FDCon.execute("INSERT INTO Income (Ref) VALUES (5)");
    state.Income.Append();
    state.Income.FieldByName("Ref").setAsInteger(RecordCounters::TakeIncomeRef(state));
    // TakeIncomeRef gave 5, which the file now holds; a number set by hand is not retried, so the
    // post fails.
    EXPECT_THROW(state.Income.Post(), DatabaseError);
    EXPECT_EQ(state.Income.FieldByName("Ref").AsInteger(), 5);
    state.Income.Cancel();
    state.Income.Append();
    state.Income.Post();
    // The counter stayed at 5 after the refused take, so the next automatic number is 6.
    EXPECT_EQ(state.Income.FieldByName("Ref").AsInteger(), 6);
}

TEST_F(RecordCountersTest, DeletedHighNumbersComeBackAfterARestartAndAZeroRefIsKept)
{
    for (int ref : {1, 2, 3})
        state.FDCon.execute(QString("INSERT INTO Income (Ref) VALUES (%1)").arg(ref));
    state.Income.Refresh();
    counters.InitIncomeRef();
    ASSERT_EQ(state.IncomeLastRef, 3);
    state.Income.Delete(); // the current row: Ref 3
    state.Income.Append();
    state.Income.Post();
    // The counter still holds 3 from the start of the run, so the new row gets 4 even though row 3
    // is gone.
    EXPECT_EQ(state.Income.FieldByName("Ref").AsInteger(), 4);
    state.Income.Delete();

    // A new run reads the highest number left.
    RecordCounters restarted(state);
    // A new RecordCounters reads the file again; the highest Ref left after deleting 3 and 4 is 2.
    restarted.InitIncomeRef();
    EXPECT_EQ(state.IncomeLastRef, 2);
    state.Income.Append();
    state.Income.FieldByName("Ref").setAsInteger(0);
    state.Income.Post();
    // A Ref of 0 set by hand is posted as it stands rather than taken as unnumbered.
    EXPECT_EQ(state.Income.FieldByName("Ref").AsInteger(), 0);
    state.Income.Append();
    state.Income.Post();
    // The row with Ref 0 does not move the counter, which goes from 2 to 3.
    EXPECT_EQ(state.Income.FieldByName("Ref").AsInteger(), 3);
}

TEST_F(RecordCountersTest, DeletingAClientLeavingTheHighestCurrentReadsTheCounterAgain)
{
    for (auto [ref, surname] : {std::pair{4, "Abel"}, std::pair{9, "Baker"}}) {
        state.Names.Append();
        state.Names.FieldByName("Ref").setAsInteger(ref);
        state.Names.FieldByName("Surname").setAsString(surname);
        state.Names.Post();
    }
    counters.InitNamesRef();
    state.Names.setIndexFieldNames("Ref");
    state.Names.Last();
    state.Names.Delete(); // Abel (4) is current now: not the counter, nothing changes
    EXPECT_EQ(state.Names.indexFieldNames(), "Ref");

    state.Names.Append();
    state.Names.Post();
    // Deleting 9 left 4 current, which is not the counter, so the counter stayed at 9 and the new
    // row gets 10.
    EXPECT_EQ(state.Names.FieldByName("Ref").AsInteger(), 10);
    state.Names.First();
    state.Names.Delete(); // the new client (10) is current: the counter is read again
    // After deleting 4, row 10 is current and equals the counter. The counter is therefore read
    // again from the table, still 10, and the order is set back to Surname, as InitNamesRef leaves
    // it.
    EXPECT_EQ(state.NamesLastRef, 10);
    EXPECT_EQ(state.Names.indexFieldNames(), "Surname");
}

} // namespace
