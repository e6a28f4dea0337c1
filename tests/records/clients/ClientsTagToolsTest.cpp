/*
 * Checks the Clients page's tag buttons over three fresh clients. Tagging all writes "y" into each
 * stored Tag, leaves the cursor on the first row and switches NamesSel to "Tag". Clearing empties
 * every tag, and swapping turns them all back to "y" while the row count stays at three.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTabWidget>

#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientsPageFixture.h"
#include "shell/AppState.h"
#include "support/DatasetRows.h"

namespace {

class ClientsTagTools : public ClientsPageFixture {
protected:
    // This reads the Tag column straight from the table through the connection, so the check shows
    // what was stored rather than what the dataset holds.
    QStringList storedTags(const char* table) { return StoredColumn(state.FDCon, table, "Tag"); }
};

TEST_F(ClientsTagTools, ClientsTagAllEndsOnTheFirstRowAndClearTagsClearsThem)
{
    ClientsPage& clients = page();
    pages.setCurrentWidget(&clients);
    Dataset& names = state.Names;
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
