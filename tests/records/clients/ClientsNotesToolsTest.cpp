/*
 * Checks that the Clients page's notes buttons search the Names notes and select the match in the
 * client memo, and that the listing button groups the clients by Code, Cat and Grp. The
 * ClientsPageFixture puts the page in a shown page control. The listing test shows its result in a
 * modal TMsgForm and reads the text back from state.HelpText. It then checks that the page's sort
 * choice and index come back unchanged.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTextCursor>

#include "platform/ui/db/DBMemo.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientsPageFixture.h"
#include "records/notes/NotesSearch.h"
#include "shell/AppState.h"
#include "shell/windows/TMsgForm.h"
#include "support/DatasetRows.h"
#include "support/ModalWindow.h"

namespace {

class ClientsNotesTools : public ClientsPageFixture {
protected:
    Dataset& expend() { return state.Expend; }
    // Balanced rows, so leaving one draws no summary warning.
    void addExpense(const QMap<QString, QVariant>& values)
    {
        // Office and Bank are both set to 10, so every expense row balances.
        QMap<QString, QVariant> row = values;
        row.insert("Office", 10);
        row.insert("Bank", 10);
        AppendRow(expend(), row);
    }
    int currentRef(Dataset& rows) { return rows.FieldByName("Ref").AsInteger(); }
    QString selected(DBMemo& memo) { return memo.textCursor().selectedText(); }
};

// The searches themselves are tested in tests/records/notes; here, that each
// page's buttons search its own rows' notes in its own memo, holding its grid.
TEST_F(ClientsNotesTools, TheClientsPageSearchesItsOwnNotes)
{
    // The expenses' notes hold the text too.
    addExpense({{"Supplier", "a"}, {"Notes", "none"}});
    addExpense({{"Supplier", "b"}, {"Notes", "the Key"}});
    // Expense row b and client Two both hold "the Key". The search ending on Names Ref 2 shows
    // that it read the clients' notes, not the expenses' notes.
    AppendRow(state.Names, {{"Surname", "One"}, {"Notes", "no"}});
    AppendRow(state.Names, {{"Surname", "Two"}, {"Notes", "the Key"}});
    ClientsPage& clients = page();
    pages.setCurrentWidget(&clients);
    clients.AllNamesBtnClick();
    // The search asks for its text through the scripted prompt, which answers "Key".
    services.scripted().expectInput(NotesSearch::Prompt, "Key");
    clients.NamesNoteSrchBtn->click();
    EXPECT_EQ(currentRef(state.Names), 2);
    EXPECT_EQ(selected(*clients.ClientNotes), "Key");

    // Compared with case.
    services.scripted().expectInformation(NotesSearch::NoMoreEntries);
    // The stored last search text is lowercase, so "Next" from the first row finds no exact match
    // and reports that there are no more entries.
    state.LastSearchText = "key";
    state.Names.First();
    clients.NamesNextNoteBtn->click();
}

TEST_F(ClientsNotesTools, ClientsListingRunsInCodeCatGroupOrderWhateverThePageSort)
{
    Dataset& names = state.Names;
    AppendRow(names, {{"Code", "B"}, {"Cat", "1"}, {"Grp", "g"}});
    AppendRow(names, {{"Code", "A"}, {"Cat", "2"}, {"Grp", "g"}});
    AppendRow(names, {{"Code", "A"}, {"Cat", "1"}, {"Grp", "h"}});
    AppendRow(names, {{"Code", "A"}, {"Cat", "1"}, {"Grp", "h"}});
    ClientsPage& clients = page();
    pages.setCurrentWidget(&clients);
    // Entry 18 puts Surname first, which is not the listing's order.
    clients.NamesCombo->setCurrentIndex(18); // Surname first
    clients.AllNamesBtnClick();
    const QString sortIndex = names.indexFieldNames();

    // Closes the TMsgForm once it is shown. The listing text is read afterwards from
    // state.HelpText.
    EXPECT_TRUE(UseModalWindow<TMsgForm>([&] { clients.ListNamesBtn->click(); }, [](TMsgForm&) {}));
    const QStringList lines = state.HelpText.split("\r\n");
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "Clients  Grouping :");
    EXPECT_EQ(lines[3], "2     \t\tA       \t\t1    \t\th       ");
    EXPECT_EQ(lines[4], "1     \t\tA       \t\t2    \t\tg       ");
    EXPECT_EQ(lines[5], "1     \t\tB       \t\t1    \t\tg       ");
    // The listing leaves the page's sort choice and the dataset's index as they were before the
    // click.
    EXPECT_EQ(clients.NamesCombo->currentIndex(), 18);
    EXPECT_EQ(names.indexFieldNames(), sortIndex);
}

} // namespace
