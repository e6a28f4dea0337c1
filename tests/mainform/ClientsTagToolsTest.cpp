/*
 * Tests the Clients page's tag buttons: Tag All tags every name and ends on the first row with the
 * selector on "Tag", Clear clears each tag, and Swap flips each tag back, all read from the stored
 * table.
 */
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

class ClientsTagTools : public StartedMainForm {
protected:
    ExpensesPage& exp() { return *form->TabExpenses; }
    Dataset& expend() { return form->state().Expend; }

    // Balanced rows, so the walks draw no summary warning.
    void addExpenses(const QStringList& tags)
    {
        // An empty tag is stored as a null value, not as an empty string.
        for (const QString& tag : tags)
            AppendRow(expend(), {{"Office", 10}, {"Bank", 10}, {"Tag", tag.isEmpty() ? QVariant() : tag}});
    }
    // The Tag column as stored in the named table, read through the form's connection.
    QStringList storedTags(const char* table = "Expense")
    {
        return StoredColumn(form->state().FDCon, table, "Tag");
    }
    QStringList heldRefs(Dataset& ds)
    {
        QStringList refs;
        // Ref of each held row, in the order the dataset holds them.
        for (int r = 0; r < ds.heldRowCount(); ++r)
            refs << ds.heldText(r, ds.fieldIndex("Ref"));
        return refs;
    }
};

TEST_F(ClientsTagTools, ClientsTagAllEndsOnTheFirstRowAndClearTagsClearsThem)
{
    ClientsPage& clients = *form->TabClients;
    form->PageControl->setCurrentWidget(&clients);
    Dataset& names = form->state().Names;
    for (const char* surname : {"Brown", "Adams", "Cole"})
        AppendRow(names, {{"Surname", surname}});
    // All names are listed first, so the tag walk reaches each of the three rows.
    clients.AllNamesBtn->click();

    clients.TagNamesBtn->click();
    EXPECT_EQ(storedTags("Names"), QStringList({"y", "y", "y"}));
    // The walk ends back on the first row.
    EXPECT_EQ(names.RecNo(), 1);
    EXPECT_EQ(clients.NamesSel->currentText(), "Tag");

    clients.ClrNamesTagsBtn->click();
    // Cleared tags read back as empty strings.
    EXPECT_EQ(storedTags("Names"), QStringList({"", "", ""}));
    // With every tag cleared, Swap sets each one to "y".
    clients.SwapNamesBtn->click();
    EXPECT_EQ(storedTags("Names"), QStringList({"y", "y", "y"}));
    // No row was lost or added by the three walks.
    EXPECT_EQ(names.RecordCount(), 3);
}

} // namespace
