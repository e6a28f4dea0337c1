#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>

#include "MainFormFixture.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientsPage.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "shell/AppState.h"
#include "support/DatasetRows.h"
#include "support/MouseInput.h"

namespace {

class TagTools : public StartedMainForm {
protected:
    ExpensesPage& exp() { return *form->TabExpenses; }
    Dataset& expend() { return form->state().Expend; }

    // Balanced rows, so the walks draw no summary warning.
    void addExpenses(const QStringList& tags)
    {
        for (const QString& tag : tags)
            AppendRow(expend(), {{"Office", 10}, {"Bank", 10}, {"Tag", tag.isEmpty() ? QVariant() : tag}});
    }
    QStringList storedTags(const char* table = "Expense")
    {
        return StoredColumn(form->state().FDCon, table, "Tag");
    }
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
TEST_F(TagTools, TheExpensesButtonsRunTheToolsOverWhatThePageShows)
{
    form->PageControl->setCurrentWidget(&exp());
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
    EXPECT_EQ(form->findChild<QLineEdit*>("NoExp")->text(), "0");
    EXPECT_EQ(exp().ExpendSel->currentText(), "Tag");
    exp().SwapExpBtn->click();
    EXPECT_EQ(heldRefs(expend()).size(), 4);

    exp().ClrExpendTagsBtn->click();
    EXPECT_EQ(storedTags(), QStringList({"", "", "", ""}));
    EXPECT_EQ(expend().RecordCount(), 4); // the same rows, unmarked
}

TEST_F(TagTools, TagAllOnASelectionSelectsEveryTaggedRowAfresh)
{
    IncomePage& inc = *form->TabIncome;
    form->PageControl->setCurrentWidget(&inc);
    for (const char* cat : {"Sales", "Fees", "Sales"})
        AppendRow(form->state().Income, {{"Cat", cat}, {"Sales", 5}, {"Bank", 5}});
    AppendRow(form->state().Income, {{"Cat", "Rent"}, {"Sales", 5}, {"Bank", 5}, {"Tag", "y"}});
    inc.IncomeSel->setCurrentText("Cat");
    inc.IncomeFilter->setText("Sales");
    ASSERT_EQ(form->state().Income.RecordCount(), 2);

    inc.TagIncomeBtn->click();

    EXPECT_EQ(storedTags("Income"), QStringList({"y", "", "y", "y"}));
    EXPECT_EQ(form->state().Income.RecordCount(), 3); // both Sales rows and the Rent row tagged before
    EXPECT_EQ(form->findChild<QLineEdit*>("NoInc")->text(), "3");
}

TEST_F(TagTools, APostRefusedMidWalkReachesTheProgramWideHandlerWithThePageOnTheTaggedRows)
{
    form->PageControl->setCurrentWidget(&exp());
    addExpenses({"", "", "", ""});
    form->state().FDCon.execute("UPDATE Expense SET Cat = 'Stock'");
    // A selection whose filter is not "y": the finishing steps select the tagged rows anew.
    exp().ExpendSel->setCurrentText("Cat");
    exp().ExpendFilter->setText("Stock");
    ASSERT_EQ(expend().RecordCount(), 4);
    form->state().FDCon.execute("CREATE TRIGGER refuse BEFORE UPDATE ON Expense WHEN NEW.Ref = 3 "
                                "BEGIN SELECT RAISE(ABORT, 'the disk refused it'); END");
    services.scripted().expectException("the disk refused it");

    ClickByMouse(*exp().TagExpendBtn);

    EXPECT_EQ(exp().ExpendFilter->text(), "y");
    EXPECT_EQ(heldRefs(expend()), QStringList({"1", "2"}));
    QFile log(services.paths.logFile);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("the disk refused it"));
}

TEST_F(TagTools, ClientsTagAllEndsOnTheFirstRowAndClearTagsClearsThem)
{
    ClientsPage& clients = *form->TabClients;
    form->PageControl->setCurrentWidget(&clients);
    Dataset& names = form->state().Names;
    for (const char* surname : {"Brown", "Adams", "Cole"})
        AppendRow(names, {{"Surname", surname}});
    clients.AllNamesBtn->click();

    clients.TagNamesBtn->click();
    EXPECT_EQ(storedTags("Names"), QStringList({"y", "y", "y"}));
    EXPECT_EQ(names.RecNo(), 1);
    EXPECT_EQ(clients.NamesSel->currentText(), "Tag");

    clients.ClrNamesTagsBtn->click();
    EXPECT_EQ(storedTags("Names"), QStringList({"", "", ""}));
    clients.SwapNamesBtn->click();
    EXPECT_EQ(storedTags("Names"), QStringList({"y", "y", "y"}));
    EXPECT_EQ(names.RecordCount(), 3);
}

} // namespace
