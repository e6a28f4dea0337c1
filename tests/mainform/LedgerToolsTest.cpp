#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QTabWidget>

#include "MainFormFixture.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/diary/DiaryPage.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "records/selection/DiarySelection.h"
#include "records/selection/SelectionPlan.h"
#include "shell/AppState.h"
#include "support/DatasetRows.h"

namespace {

// A ledger row sent to the Diary page, through the link the main window wires;
// the ledger pages' own tools are tested beside them in tests/records/ledgers.
class LedgerTools : public StartedMainForm {
protected:
    ExpensesPage& exp() { return *form->TabExpenses; }
    IncomePage& inc() { return *form->TabIncome; }
    Dataset& expend() { return form->state().Expend; }
    Dataset& income() { return form->state().Income; }
};

TEST_F(LedgerTools, SendToDiaryAddsTheRowsLineToTheDayShownOrMakesTheDay)
{
    form->PageControl->setCurrentWidget(&exp());
    AppendRow(expend(), {{"Date", QDate(2016, 2, 28)},
                         {"Cat", "Fuel"},
                         {"Expense", "Petrol"},
                         {"Supplier", "Shell"},
                         {"Bank", 55.5},
                         {"Office", 55.5}});
    // A diary selection that found nothing: the calendar's day is found or made first.
    ApplySelection(form->state().Diary, DiarySelection::tagged());
    ASSERT_TRUE(form->state().Diary.IsEmpty());

    exp().ExpToDiaryBtn->click();

    EXPECT_EQ(form->PageControl->currentWidget(), form->TabDiary);
    Dataset& diary = form->state().Diary;
    EXPECT_EQ(diary.FieldByName("Date").AsDate(), form->TabDiary->Calendar->selectedDate());
    EXPECT_EQ(diary.FieldByName("Day").AsString(),
              "14/12/2026 09:05:31  On 28/02/2016 Cat:Fuel Expense:Petrol Supplier:Shell On:28/02/2016 "
              "Total:55.5\r\n");
}

TEST_F(LedgerTools, SendToDiaryNeedsARowAndTakesOneBeingTypedIn)
{
    const auto storedDiary = [this] {
        Dataset probe(form->state().FDCon);
        probe.setSQL("SELECT * FROM Diary ORDER BY Date");
        probe.open();
        return HeldRowTexts(probe);
    };
    Dataset& diary = form->state().Diary;
    diary.Edit();
    diary.FieldByName("Day").setAsString("kept\r\n");
    diary.Post();
    const QStringList before = storedDiary();

    // Both ledgers empty: no line of empty fields, no page change.
    for (QWidget* page : {static_cast<QWidget*>(&exp()), static_cast<QWidget*>(&inc())}) {
        form->PageControl->setCurrentWidget(page);
        (page == &exp() ? exp().ExpToDiaryBtn : inc().IncToDiaryBtn)->click();
        EXPECT_EQ(form->PageControl->currentWidget(), page);
    }
    EXPECT_EQ(storedDiary(), before);
    EXPECT_EQ(diary.FieldByName("Day").AsString(), "kept\r\n");
    EXPECT_EQ(diary.state(), DatasetState::Browse);

    // The first row, still being typed in, is a row to send.
    form->PageControl->setCurrentWidget(&exp());
    expend().Append();
    expend().FieldByName("Cat").setAsString("Fuel");
    exp().ExpToDiaryBtn->click();
    EXPECT_EQ(form->PageControl->currentWidget(), form->TabDiary);
    EXPECT_EQ(diary.FieldByName("Day").AsString(), "kept\r\n14/12/2026 09:05:31  On  Cat:Fuel\r\n");
    expend().Cancel();
}

} // namespace
