/*
 * Drives the record tools of the Expenses and Income pages through their widgets: the PlusExp and
 * PlusInc lists that copy the current row a number of days on, the Repeat buttons, the notes stamp
 * on double-click, what leaving a page posts, and Income's ClrInc button. TypeInto sends key
 * presses one character at a time so the list's line edit sees typing and Enter as a user makes
 * them, while pick selects an item and emits activated as a click in the open list would.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "common/PeriodStamp.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/widgets/DropDownList.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/ledgers/LedgerPagesFixture.h"
#include "records/ledgers/SummaryCheck.h"
#include "shell/AppState.h"
#include "support/DatasetRows.h"
#include "support/ListInput.h"

namespace {

void TypeInto(QWidget& edit, const QString& keys, bool enter)
{
    for (QChar c : keys) {
        // Key code 0 with the character as its text, so the event carries only the typed text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&edit, &press);
    }
    if (enter) {
        // Return with no text, which the line edit takes as Enter.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&edit, &press);
    }
}

class LedgerRecordTools : public LedgerPagesFixture {
protected:
    QString text(Dataset& ds, const char* field) { return ds.FieldByName(field).AsString(); }

    void pick(QComboBox& list, const QString& item)
    {
        list.setCurrentIndex(list.findText(item));
        // setCurrentIndex alone does not emit activated, so the signal is sent by hand to run the
        // page's handler.
        emit list.activated(list.currentIndex());
    }
};

TEST_F(LedgerRecordTools, PlusExpSevenCopiesTheRowAWeekOnWithItsNonZeroAmounts)
{
    pages.setCurrentWidget(&exp());
    AppendRow(expend(), {{"Date", QDate(2016, 2, 28)},
                         {"Bus", "B"},
                         {"Cat", "Fuel"},
                         {"Supplier", "Shell"},
                         {"Office", 0},
                         {"F2", 110},
                         {"Tax", 10},
                         {"Bank", 120},
                         {"Notes", "n"}});
    const int source = expend().FieldByName("Ref").AsInteger();

    // Picking 7 copies the current row with its date moved 7 days on; the step runs across a leap
    // day.
    pick(*exp().PlusExp, "7");

    EXPECT_EQ(expend().state(), DatasetState::Browse);
    EXPECT_NE(expend().FieldByName("Ref").AsInteger(), source);
    EXPECT_EQ(expend().FieldByName("Date").AsDate(), QDate(2016, 3, 6));
    // The copy is tagged X and its Invoice is set to the copy's own new Ref.
    EXPECT_EQ(text(expend(), "Tag"), "X");
    EXPECT_EQ(text(expend(), "Invoice"), text(expend(), "Ref"));
    // Office was 0 on the source and comes out null: a zero amount is not copied, while the
    // nonzero F2 and Bank are.
    EXPECT_TRUE(expend().FieldByName("Office").IsNull());
    EXPECT_EQ(expend().FieldByName("F2").AsFloat(), 110);
    EXPECT_EQ(expend().FieldByName("Bank").AsFloat(), 120);
    EXPECT_EQ(text(expend(), "Supplier"), "Shell");
    EXPECT_EQ(text(expend(), "Notes"), "n");
    // The copy's Period and Year must equal what PeriodStamp::forDate gives for the new date under
    // the current settings.
    const auto stamp =
        PeriodStamp::forDate(QDate(2016, 3, 6), state.settings.PeriodMonths, state.settings.FiscalYr);
    ASSERT_TRUE(stamp);
    EXPECT_EQ(text(expend(), "Period"), stamp->period);
    EXPECT_EQ(text(expend(), "Year"), stamp->year);
    EXPECT_EQ(expend().RecordCount(), 2);

    // A source without a date: a copy without one, and the stamp asks for it.
    AppendRow(expend(), {{"Bus", "nodate"}, {"Office", 5}, {"Bank", 5}});
    // Copying a dateless row still appends a dateless copy, and stamping it shows the Enter Date
    // message.
    services.scripted().expectInformation("Enter Date");
    pick(*exp().PlusExp, "Tomorrow");
    EXPECT_TRUE(expend().FieldByName("Date").IsNull());
    EXPECT_EQ(text(expend(), "Bus"), "nodate");
    // Four rows: the first source, its copy, the dateless source and its copy.
    EXPECT_EQ(expend().RecordCount(), 4);
}

TEST_F(LedgerRecordTools, PlusIncTakesTheNextRefAtOnceAndRunsOncePerRequest)
{
    pages.setCurrentWidget(&inc());
    AppendRow(income(),
              {{"Ref", 41}, {"Date", QDate(2016, 1, 1)}, {"OrderNo", "PO-7"}, {"Sales", 50}, {"Bank", 50}});
    // Seeded to the source's Ref, so the copy must take 42 and the counter must already read 42
    // after the pick.
    state.IncomeLastRef = 41;

    pick(*inc().PlusInc, "14");
    EXPECT_EQ(income().FieldByName("Ref").AsInteger(), 42);
    EXPECT_EQ(state.IncomeLastRef, 42);
    // OrderNo is not carried over to the copy.
    EXPECT_TRUE(income().FieldByName("OrderNo").IsNull());
    EXPECT_EQ(income().FieldByName("Date").AsDate(), QDate(2016, 1, 15));

    // Typed digits run nothing until Enter, and then once.
    QLineEdit& typed = *inc().PlusInc->lineEdit();
    typed.clear();
    // Typed digits alone append nothing: still the source and the first copy.
    TypeInto(typed, "14", false);
    EXPECT_EQ(income().RecordCount(), 2);
    TypeInto(typed, "", true);
    EXPECT_EQ(income().RecordCount(), 3);
    // The new copy is 14 days after the first copy, so 28 after the source.
    EXPECT_EQ(income().FieldByName("Date").AsDate(), QDate(2016, 1, 29));
    EXPECT_EQ(inc().PlusInc->count(), 17); // typed texts never become items

    // A text that is no number of days appends nothing and takes no number.
    typed.clear();
    // A text that is no number of days ends in the replication error message.
    services.scripted().expectError("Replication Error - May be a duplicated record");
    TypeInto(typed, "1x", true);
    EXPECT_EQ(income().RecordCount(), 3);
    // 43 is the number the second copy took, so the failed text took none.
    EXPECT_EQ(state.IncomeLastRef, 43);
}

TEST_F(LedgerRecordTools, TypedDaysReplicateOnlyOnEnterOnceAndAsTypedWhateverItemTheyRead)
{
    pages.setCurrentWidget(&exp());
    AppendRow(expend(), {{"Date", QDate(2016, 2, 28)}, {"Office", 5}, {"Bank", 5}});
    DropDownList& plus = *exp().PlusExp;
    DBGrid& grid = *exp().ExpendGrid;
    // Items' texts too: leaving the list after typing writes no copy.
    for (const QString text : {"-7", "7", "Today", "3"}) {
        SCOPED_TRACE(text.toStdString());
        // Typing a text and then clicking the grid moves the focus away; for every text, item or
        // not, no copy may be written.
        ListInput::Type(plus, text);
        ListInput::ClickOn(grid);
        EXPECT_EQ(expend().RecordCount(), 1);
    }
    // Enter makes one copy by the days as typed ("1" is not the "14" it begins),
    // and the focus moving on to the grid makes none more.
    for (const auto& [text, days] : {std::pair{"1", 1}, {"7", 7}, {"-7", -7}}) {
        SCOPED_TRACE(text);
        const int before = expend().RecordCount();
        const QDate from = expend().FieldByName("Date").AsDate();
        ListInput::Type(plus, text);
        ListInput::PressEnter(plus);
        EXPECT_EQ(expend().RecordCount(), before + 1);
        EXPECT_EQ(expend().FieldByName("Date").AsDate(), from.addDays(days));
        // Enter also hands the focus to the grid.
        EXPECT_TRUE(grid.hasFocus());
        // Going back into the list and out again must not replicate the typed text a second time.
        ListInput::ClickOn(plus);
        ListInput::ClickOn(grid);
        EXPECT_EQ(expend().RecordCount(), before + 1);
    }
    // An item clicked in the open list makes one copy.
    const QDate from = expend().FieldByName("Date").AsDate();
    ListInput::Pick(plus, "14");
    // Five rows: the source, the three copies made by Enter and this one.
    EXPECT_EQ(expend().RecordCount(), 5);
    EXPECT_EQ(expend().FieldByName("Date").AsDate(), from.addDays(14));
    ListInput::ClickOn(grid);
    EXPECT_EQ(expend().RecordCount(), 5);
}

TEST_F(LedgerRecordTools, RepeatMakesATodayCopyWithoutAmounts)
{
    pages.setCurrentWidget(&inc());
    AppendRow(income(), {{"Date", QDate(2030, 1, 1)}, {"Sourc", "Acme"}, {"Sales", 50}, {"Bank", 50}});
    // Repeat gives a copy dated today with OrderDate today, the placeholder text in Incom, Sourc
    // kept, the amounts blank and tag X.
    inc().RepeatIncBtn->click();
    EXPECT_EQ(income().FieldByName("Date").AsDate(), services.today());
    EXPECT_EQ(income().FieldByName("OrderDate").AsDate(), services.today());
    EXPECT_EQ(text(income(), "Incom"), "Change Me");
    EXPECT_EQ(text(income(), "Sourc"), "Acme");
    EXPECT_TRUE(income().FieldByName("Sales").IsNull());
    EXPECT_EQ(text(income(), "Tag"), "X");
}

TEST_F(LedgerRecordTools, RepeatOrReplicateToADateOnAnEmptyLedgerAppendsNothing)
{
    pages.setCurrentWidget(&exp());
    // On an empty ledger neither Repeat nor a replicate pick appends, and the dataset is left in
    // Browse rather than an open insert.
    exp().RepeatExpBtn->click();
    ListInput::Pick(*exp().PlusExp, "7");
    EXPECT_EQ(expend().RecordCount(), 0);
    EXPECT_EQ(expend().state(), DatasetState::Browse);
    pages.setCurrentWidget(&inc());
    inc().RepeatIncBtn->click();
    const int lastRef = state.IncomeLastRef;
    ListInput::Type(*inc().PlusInc, "7");
    ListInput::PressEnter(*inc().PlusInc);
    EXPECT_EQ(income().RecordCount(), 0);
    EXPECT_EQ(income().state(), DatasetState::Browse);
    EXPECT_EQ(state.IncomeLastRef, lastRef); // no number taken
}

TEST_F(LedgerRecordTools, NotesStampEndsInThePagesSeparatorAndNeedsARow)
{
    pages.setCurrentWidget(&exp());
    exp().NoteExpDblClick(); // no row: nothing appended
    EXPECT_EQ(expend().RecordCount(), 0);
    AppendRow(expend(), {{"Notes", "first"}, {"Office", 1}, {"Bank", 1}});
    exp().NoteExpDblClick();
    // The stamp goes after the existing text on a new line; on Expenses it ends in two spaces and
    // CRLF.
    EXPECT_EQ(text(expend(), "Notes"), "first\r\n14/12/2026 09:05:31  \r\n");
    pages.setCurrentWidget(&inc());
    AppendRow(income(), {{"Sales", 1}, {"Bank", 1}});
    inc().NoteIncDblClick();
    // On Income the note was empty, so the stamp starts the text and ends in one space and CRLF.
    EXPECT_EQ(text(income(), "Notes"), "14/12/2026 09:05:31 \r\n");
}

TEST_F(LedgerRecordTools, LeavingThePagePostsAnEditedRowNotAnInsertedOne)
{
    pages.setCurrentWidget(&exp());
    AppendRow(expend(), {{"Office", 1}, {"Bank", 1}});
    expend().Edit();
    expend().FieldByName("Supplier").setAsString("typed");
    pages.setCurrentWidget(&inc());
    // The row being edited was posted when the Income tab became current.
    EXPECT_EQ(expend().state(), DatasetState::Browse);

    pages.setCurrentWidget(&exp());
    expend().Append();
    expend().FieldByName("Supplier").setAsString("new");
    pages.setCurrentWidget(&inc());
    // The appended row stays in Insert after the tab change; Cancel discards it before the test
    // ends.
    EXPECT_EQ(expend().state(), DatasetState::Insert);
    expend().Cancel();
}

TEST_F(LedgerRecordTools, ClrZeroBlanksTheZeroAmountsOfEveryIncomeRow)
{
    AppendRow(income(), {{"Sales", 0}, {"Interest", 5}, {"Bank", 5}, {"Tax", 0}});
    // Every amount of the second row is zero, so its Summary check fails like the first row's.
    AppendRow(income(), {{"F1", 0}, {"Bank", 0}});
    // The walk leaves the second row with an empty Summary, and so does the move back to the first.
    for (int i = 0; i < 2; ++i)
        services.scripted().expectWarning(SummaryCheck::IncomeWarning);
    // The click walks every income row; afterwards the button is no longer visible.
    inc().ClrInc->click();
    EXPECT_FALSE(inc().ClrInc->isVisibleTo(&pages));
    income().First();
    EXPECT_TRUE(income().FieldByName("Sales").IsNull());
    EXPECT_TRUE(income().FieldByName("Tax").IsNull());
    // Nonzero amounts such as Interest are kept.
    EXPECT_EQ(income().FieldByName("Interest").AsFloat(), 5);
    income().Last();
    EXPECT_TRUE(income().FieldByName("F1").IsNull());
    EXPECT_TRUE(income().FieldByName("Bank").IsNull());
}

} // namespace
