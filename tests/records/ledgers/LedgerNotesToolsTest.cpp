/*
 * Checks, on the linked ledger pages, that each page's note-search buttons look only through that
 * page's rows and select the match in that page's own memo. It also checks that the Expenses
 * listing button opens its report window exactly once and afterwards leaves the sort choice as it
 * was and the selection on All. showExpenses makes Expenses the current tab and shows all its rows
 * before each check.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTextCursor>

#include "platform/ui/db/DBMemo.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/ledgers/LedgerPagesFixture.h"
#include "records/notes/NotesSearch.h"
#include "shell/AppState.h"
#include "shell/windows/TMsgForm.h"
#include "support/DatasetRows.h"
#include "support/ModalWindow.h"

namespace {

class LedgerNotesTools : public LedgerPagesFixture {
protected:
    // Balanced rows, so leaving one draws no summary warning.
    void addExpense(const QMap<QString, QVariant>& values)
    {
        QMap<QString, QVariant> row = values;
        row.insert("Office", 10);
        row.insert("Bank", 10);
        AppendRow(expend(), row);
    }
    int currentRef(Dataset& rows) { return rows.FieldByName("Ref").AsInteger(); }
    QString selected(DBMemo& memo) { return memo.textCursor().selectedText(); }
    void showExpenses()
    {
        pages.setCurrentWidget(&exp());
        exp().AllExpensesBtn->click();
    }
};

// The searches themselves are tested in tests/records/notes; here, that each
// page's buttons search its own rows' notes in its own memo, holding its grid.
TEST_F(LedgerNotesTools, EachLedgerPageSearchesItsOwnNotes)
{
    addExpense({{"Supplier", "a"}, {"Notes", "none"}});
    addExpense({{"Supplier", "b"}, {"Notes", "the Key"}});
    showExpenses();
    QWidget* grid = exp().findChild<QWidget*>("ExpendGrid");
    ASSERT_NE(grid, nullptr);
    bool heldDuringQuestion = false;
    // The hook runs when the next scripted dialog appears, recording whether the grid's repainting
    // was off while the search prompt was up.
    services.scripted().whileNextShown([&] { heldDuringQuestion = !grid->updatesEnabled(); });
    services.scripted().expectInput(NotesSearch::Prompt, "Key");
    exp().ExpNoteSrchBtn->click();
    EXPECT_TRUE(heldDuringQuestion);
    // Only the second row's notes hold "Key", so the search lands there and selects the word in
    // the memo.
    EXPECT_EQ(currentRef(expend()), 2);
    EXPECT_EQ(selected(*exp().NoteExp), "Key");
    // No later row matches, so the next-note search reports no more entries and the current row
    // ends up on the first row.
    services.scripted().expectInformation(NotesSearch::NoMoreEntries);
    exp().ExpNextNoteBtn->click();
    EXPECT_EQ(currentRef(expend()), 1);

    // The clients' notes hold the text too.
    AppendRow(state.Names, {{"Surname", "One"}, {"Notes", "no"}});
    AppendRow(state.Names, {{"Surname", "Two"}, {"Notes", "the Key"}});

    IncomePage& income = inc();
    // The income note holds the same word as a client note; the search must still find it in the
    // Income page's own memo.
    AppendRow(state.Income, {{"Sales", 5}, {"Bank", 5}, {"Notes", "Key"}});
    pages.setCurrentWidget(&income);
    income.AllIncomeBtn->click();
    services.scripted().expectInput(NotesSearch::Prompt, "Key");
    income.IncNoteSrchBtn->click();
    EXPECT_EQ(selected(*income.NoteInc), "Key");
}

TEST_F(LedgerNotesTools, ExpensesListingShowsOnceThenThePageIsBackOnItsSelection)
{
    // Three B rows, two A and one C, so filtering Supplier by B leaves three.
    for (const char* bus : {"B", "A", "B", "A", "C", "B"})
        addExpense({{"Bus", bus}, {"Supplier", bus}});
    showExpenses();
    exp().ExpendSel->setCurrentIndex(exp().ExpendSel->findText("Supplier"));
    exp().ExpendFilter->setText("B");
    // A sort item other than the fixture's, so the check after the listing shows it was kept.
    exp().ExpendCombo->setCurrentIndex(2);
    const QString sortText = exp().ExpendCombo->currentText();
    exp().ExpendSelChange();
    ASSERT_EQ(expend().RecordCount(), 3);
    // Emptied so that the count read after the listing must have been written by the page itself.
    exp().findChild<QLineEdit*>("NoExp")->clear();

    int shown = 0;
    EXPECT_TRUE(UseModalWindow<TMsgForm>([&] { exp().ListExpBtn->click(); },
                                         [&](TMsgForm&) {
                                             ++shown;
                                             // All rows, in listing order, while the window is up.
                                             EXPECT_EQ(expend().RecordCount(), 6);
                                         }));
    EXPECT_EQ(shown, 1);
    // The report is a CRLF-separated text in HelpText: a heading and two more lines, then one line
    // per Bus in A, B, C order, each starting with its row count (2, 3, 1).
    const QStringList lines = state.HelpText.split("\r\n");
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "Expense Grouping :");
    EXPECT_TRUE(lines[3].startsWith("2   \t\tA "));
    EXPECT_TRUE(lines[4].startsWith("3   \t\tB "));
    EXPECT_TRUE(lines[5].startsWith("1   \t\tC "));

    EXPECT_EQ(exp().ExpendCombo->currentIndex(), 2);
    EXPECT_EQ(exp().ExpendCombo->currentText(), sortText);
    // After the listing the Supplier filter is gone: the selection is All and all six rows show.
    EXPECT_EQ(exp().ExpendSel->currentText(), "All");
    EXPECT_EQ(expend().RecordCount(), 6);
    EXPECT_EQ(exp().findChild<QLineEdit*>("NoExp")->text(), "6");
}

} // namespace
