#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include "platform/ui/db/DBGrid.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/ledgers/LedgerPagesFixture.h"
#include "shell/AppState.h"
#include "support/DatasetRows.h"

namespace {

class LedgerTagTools : public LedgerPagesFixture {
protected:
    // Balanced rows, so the walks draw no summary warning.
    void addExpenses(const QStringList& tags)
    {
        for (const QString& tag : tags)
            AppendRow(expend(), {{"Office", 10}, {"Bank", 10}, {"Tag", tag.isEmpty() ? QVariant() : tag}});
    }
    QStringList storedTags(const char* table = "Expense") { return StoredColumn(state.FDCon, table, "Tag"); }
    QStringList heldRefs(Dataset& ds)
    {
        QStringList refs;
        for (int r = 0; r < ds.heldRowCount(); ++r)
            refs << ds.heldText(r, ds.fieldIndex("Ref"));
        return refs;
    }
};

// The tools themselves are tested in tests/records/tagging; here, what the
// Expenses page shows after its buttons ran them.
TEST_F(LedgerTagTools, TheExpensesButtonsRunTheToolsOverWhatThePageShows)
{
    pages.setCurrentWidget(&exp());
    addExpenses({"", "X", "y", ""});
    exp().AllExpensesBtn->click();
    exp().TotExpBtn->setFontColor(Qt::red);

    exp().TagExpendBtn->click();
    EXPECT_EQ(exp().ExpendSel->currentText(), "Tag");
    EXPECT_EQ(heldRefs(expend()).size(), 4);
    EXPECT_EQ(expend().RecNo(), 4);                           // on the last row
    EXPECT_EQ(exp().TotExpBtn->fontColor(), QColor(Qt::red)); // no new totals

    // Every row marked: the swap leaves the page showing none, with zero totals.
    exp().SwapExpBtn->click();
    EXPECT_EQ(storedTags(), QStringList({"", "", "", ""}));
    EXPECT_EQ(expend().RecordCount(), 0);
    EXPECT_EQ(pages.findChild<QLineEdit*>("NoExp")->text(), "0");
    EXPECT_EQ(exp().ExpendSel->currentText(), "Tag");
    exp().SwapExpBtn->click();
    EXPECT_EQ(heldRefs(expend()).size(), 4);

    exp().ClrExpendTagsBtn->click();
    EXPECT_EQ(storedTags(), QStringList({"", "", "", ""}));
    EXPECT_EQ(expend().RecordCount(), 4); // the same rows, unmarked
}

TEST_F(LedgerTagTools, TagAllOnASelectionSelectsEveryTaggedRowAfresh)
{
    IncomePage& inc = this->inc();
    pages.setCurrentWidget(&inc);
    for (const char* cat : {"Sales", "Fees", "Sales"})
        AppendRow(state.Income, {{"Cat", cat}, {"Sales", 5}, {"Bank", 5}});
    AppendRow(state.Income, {{"Cat", "Rent"}, {"Sales", 5}, {"Bank", 5}, {"Tag", "y"}});
    inc.IncomeSel->setCurrentText("Cat");
    inc.IncomeFilter->setText("Sales");
    ASSERT_EQ(state.Income.RecordCount(), 2);

    inc.TagIncomeBtn->click();

    EXPECT_EQ(storedTags("Income"), QStringList({"y", "", "y", "y"}));
    EXPECT_EQ(state.Income.RecordCount(), 3); // both Sales rows and the Rent row tagged before
    EXPECT_EQ(pages.findChild<QLineEdit*>("NoInc")->text(), "3");
}

} // namespace
