#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>

#include "MainFormFixture.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/ledgers/ExpensesPage.h"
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

// A tool whose walk fails, from a page button pressed as the mouse presses it:
// what escapes reaches the handler the main window installs for the program.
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

} // namespace
