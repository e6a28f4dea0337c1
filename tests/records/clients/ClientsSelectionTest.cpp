/*
 * Tests the Clients page's selection controls over three clients and three expense rows. Picking
 * an item in NamesSel and setting text in NamesFilter narrows the Names dataset. Each check then
 * compares the first names held, state.SelField and the grid's selected column. The special items
 * DOB, Ref and DOB Tool are covered, along with the All button, the NamesCombo sort list, keys
 * typed through ListInput, an unposted edit and the case-sensitive surname locate. Any input
 * dialog a control raises must be scripted through services.scripted() before that control is
 * used.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QStringList>
#include <QVariant>

#include "platform/ui/db/DBGrid.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientsPageFixture.h"
#include "records/selection/RecordSelection.h"
#include "shell/AppState.h"
#include "support/DatasetRows.h"
#include "support/ListInput.h"

namespace {

// The Clients page over three clients (Ref in posting order):
//   1 Ann "O'Neil", Cat "50%", Group "B"
//   2 Bob "Smithson", Cat "a_b", Group "A"
//   3 Cy "smith", Cat "x", Group "C"
// and the books' other rows: expenses whose suppliers the clients' texts
// might match.
class ClientsSelection : public ClientsPageFixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so the datasets that AppendRow writes into already exist.
        ClientsPageFixture::SetUp();
        AppendRow(expend(), {{"Supplier", "O'Brien"},
                             {"Bank", 0.30000000000000004},
                             {"Office", 0.3},
                             {"Date", QDate(2026, 1, 5)}});
        AppendRow(expend(),
                  {{"Supplier", "50% off"}, {"Bank", 2}, {"Office", 2}, {"Date", QDate(2026, 1, 3)}});
        AppendRow(expend(), {{"Supplier", "a_b"}, {"Bank", 1}, {"Office", 1}, {"Date", QDate(2026, 1, 4)}});
        AppendRow(names(), {{"FirstName", "Ann"}, {"Surname", "O'Neil"}, {"Cat", "50%"}, {"Grp", "B"}});
        AppendRow(names(), {{"FirstName", "Bob"}, {"Surname", "Smithson"}, {"Cat", "a_b"}, {"Grp", "A"}});
        AppendRow(names(), {{"FirstName", "Cy"}, {"Surname", "smith"}, {"Cat", "x"}, {"Grp", "C"}});
        // The birthday tool is replaced by a counter, so a test can tell whether picking an item
        // ran it and how often.
        page().setBirthdayTool([this] { ++birthdayRuns; });
    }

    // This returns state.Expend by reference, so the rows appended land in the same dataset the
    // page reads.
    Dataset& expend() { return state.Expend; }
    // What a user picking an item does: the combo's activated signal.
    static void pick(QComboBox* combo, const QString& text)
    {
        // findText matches the whole text with case by default, so each item must be named
        // exactly, including any trailing tab.
        const int index = combo->findText(text);
        // A fatal assertion inside a helper returns from pick only; the calling test goes on and
        // records the failure.
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand, as a
        // real pick would emit it.
        emit combo->activated(index);
    }

    QStringList firstNames()
    {
        QStringList out;
        // This walks the dataset from First to Eof, so the names come out in the dataset's current
        // order and the cursor is left past the last row.
        for (names().First(); !names().Eof(); names().Next())
            out << names().FieldByName("FirstName").AsString();
        return out;
    }
    int refOf(const QString& firstName)
    {
        // This moves the Names cursor as a side effect, which later checks must allow for.
        names().Locate("FirstName", firstName);
        return names().FieldByName("Ref").AsInteger();
    }
    int birthdayRuns = 0;
};

TEST_F(ClientsSelection, ContainsItemsTakeTypedWildcardsAndKeepQuotesHarmless)
{
    // Here item is the NamesSel text and typed the filter text, held lists the expected first
    // names in order, and selField is the expected state.SelField; the Group item gives Grp.
    struct Case {
        const char* item;
        QString typed;
        QStringList held;
        QString selField;
    };
    // The cases show % and _ acting as LIKE wildcards. For example, "5_%" holds only Ann's Cat
    // "50%", while a lone "_" holds every client. The quoted text "x' OR 'a'='a" holds nobody, so
    // the quote is read as part of the text.
    const std::vector<Case> cases{
        {"Surname", "O'Neil", {"Ann"}, "Surname"},
        {"Surname", "SMITH", {"Cy", "Bob"}, "Surname"}, // LIKE ignores ASCII case
        {"Surname", "o_neil", {"Ann"}, "Surname"},
        {"Surname", "x' OR 'a'='a", {}, "Surname"},
        {"Cat", "%", {"Ann", "Cy", "Bob"}, "Cat"},
        {"Cat", "5_%", {"Ann"}, "Cat"},
        {"Cat", "_", {"Ann", "Cy", "Bob"}, "Cat"},
        {"Group", "a", {"Bob"}, "Grp"},
        {"Surname", "", {"Ann", "Cy", "Bob"}, "Surname"}, // no "y" put back on this page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The item is picked before the text is set, so the typed text is read under that item.
        pick(page().NamesSel, c.item);
        page().NamesFilter->setText(c.typed);
        EXPECT_EQ(page().NamesFilter->text(), c.typed);
        EXPECT_EQ(firstNames(), c.held);
        EXPECT_EQ(state.SelField, c.selField);
        EXPECT_EQ(page().NamesGrid->selectedIndex(), 0);
    }
}

TEST_F(ClientsSelection, SpecialItemsDobRefAndTheBirthdayTool)
{
    // DOB is picked while the filter holds text that matches nobody; all three clients are still
    // expected.
    page().NamesFilter->setText("zzz");
    pick(page().NamesSel, "DOB"); // every client, whatever the filter says
    EXPECT_EQ(firstNames().size(), 3);
    EXPECT_EQ(page().NamesGrid->selectedIndex(), 28);

    // Bob's Ref is read from the dataset rather than assumed from posting order.
    const QString bob = QString::number(refOf("Bob"));
    // Only Bob's number holds a row. Cancel, a non-number and an empty answer each leave no rows,
    // and SelField still becomes Ref.
    for (const auto& [answer, held] : std::vector<std::pair<std::optional<QString>, QStringList>>{
             {bob, {"Bob"}}, {std::nullopt, {}}, {"abc", {}}, {"", {}}}) {
        SCOPED_TRACE(answer.value_or("<Cancel>").toStdString());
        if (answer)
            services.scripted().expectInput("Enter Number to find", *answer);
        else
            services.scripted().cancelInput();
        pick(page().NamesSel, "Ref");
        EXPECT_EQ(firstNames(), held);
        EXPECT_EQ(state.SelField, "Ref");
        EXPECT_EQ(page().NamesGrid->selectedIndex(), 41);
    }

    // A sort field is set first, so the test can check that the tool leaves it alone.
    state.NamesSortField = "Surname";
    pick(page().NamesSel, "DOB Tool"); // the tool alone: rows, SelField and sort field stay
    EXPECT_EQ(birthdayRuns, 1);
    // The last Ref answer left no rows, and the tool does not reselect, so the dataset stays
    // empty.
    EXPECT_TRUE(firstNames().isEmpty());
    EXPECT_EQ(state.SelField, "Ref");
    EXPECT_EQ(state.NamesSortField, "Surname");
}

TEST_F(ClientsSelection, AllButtonAndTheSortListsGroupAndInvoiceItems)
{
    pick(page().NamesSel, "Cat");
    page().NamesFilter->setText("x");
    ASSERT_EQ(firstNames(), QStringList{"Cy"});
    state.NamesSortField = "Surname";
    // The All button is expected to reset the selector to index 0 and the filter to "y", set
    // SelField to All and clear the sort field.
    page().AllNamesBtn->click();
    EXPECT_EQ(page().NamesSel->currentIndex(), 0);
    EXPECT_EQ(page().NamesFilter->text(), "y");
    EXPECT_EQ(state.SelField, "All");
    EXPECT_TRUE(state.NamesSortField.isEmpty());
    EXPECT_EQ(firstNames(), (QStringList{"Ann", "Cy", "Bob"})); // Surname;FirstName;... ignoring case

    pick(page().NamesCombo, "Group;Surname;FirstName;Company;EntryDate\t");
    // Sorting by group gives A, B, C, that is Bob, Ann, Cy.
    EXPECT_EQ(firstNames(), (QStringList{"Bob", "Ann", "Cy"}));
    pick(page().NamesCombo, "InvNo\t");
    EXPECT_EQ(firstNames(), (QStringList{"Ann", "Bob", "Cy"}));
    // A sort text typed that names no item keeps the order held.
    page().NamesCombo->setEditText("Nonsense");
    // setEditText does not emit textEdited, so the signal is raised by hand, as typing would raise
    // it.
    emit page().NamesCombo->lineEdit()->textEdited("Nonsense");
    EXPECT_EQ(firstNames(), (QStringList{"Ann", "Bob", "Cy"}));
}

TEST_F(ClientsSelection, TypedTextSelectsAtEachKeyKeepsTheFocusAndLeavingRunsNothingMore)
{
    // The page is made current so that its widgets can take focus from the key events.
    pages.setCurrentWidget(&page());
    // Asked once, when the text comes to read "Ref"; a second question would fail the test.
    services.scripted().expectInput("Enter Number to find", QString::number(refOf("Bob")));
    // Selection runs at each key typed. Only the moment the text reads "Ref" brings up the number
    // question.
    ListInput::Type(*page().NamesSel, "Ref");
    EXPECT_EQ(firstNames(), QStringList{"Bob"});
    EXPECT_TRUE(page().NamesSel->hasFocus()); // every key went to the selector
    // Enter and a click on the grid must not run the Ref selection again; verifyAllConsumed then
    // checks the one scripted answer was used.
    ListInput::PressEnter(*page().NamesSel);
    ListInput::ClickOn(*page().NamesGrid);
    services.scripted().verifyAllConsumed();

    ListInput::Type(*page().NamesSel, "DOB Tool");
    ListInput::PressEnter(*page().NamesSel);
    ListInput::ClickOn(*page().NamesGrid);
    // Typing the item, pressing Enter and clicking the grid together run the tool only once.
    EXPECT_EQ(birthdayRuns, 1);

    // A sort order typed whole orders the rows, the keys all in the list.
    pick(page().NamesSel, "All");
    ListInput::Type(*page().NamesCombo, "FirstName;Surname;EntryDate");
    EXPECT_TRUE(page().NamesCombo->hasFocus());
    EXPECT_EQ(page().NamesCombo->currentText(), "FirstName;Surname;EntryDate");
    EXPECT_EQ(firstNames(), (QStringList{"Ann", "Bob", "Cy"}));
}

// Cy's new surname is left unposted in edit state. The filter can find it only if the edit is
// posted before the query is reopened.
TEST_F(ClientsSelection, APendingEditIsPostedBeforeTheQueryCloses)
{
    names().Locate("FirstName", "Cy");
    names().Edit();
    names().FieldByName("Surname").setAsString("Smythe");
    pick(page().NamesSel, "Surname");
    page().NamesFilter->setText("Smythe");
    EXPECT_EQ(firstNames(), QStringList{"Cy"});
}

TEST_F(ClientsSelection, SurnameSearchIsCaseSensitiveAndOffersTheLastText)
{
    services.scripted().expectInput("Enter Surname to locate", "mith");
    page().LocateAsurname->click();
    // A case-sensitive search for "mith" matches both "smith" and "Smithson".
    EXPECT_EQ(firstNames(), (QStringList{"Cy", "Bob"}));
    EXPECT_EQ(page().NamesCombo->currentText(), "Surname,FirstName,Company,EntryDate");

    // Cancelling the prompt leaves the earlier result in place.
    services.scripted().cancelInput(); // offers "mith" under the other caption
    page().LocateAsurname->click();
    EXPECT_EQ(firstNames(), (QStringList{"Cy", "Bob"}));
    services.scripted().expectInput("Enter Surname to locate", "Smith");
    page().LocateAsurname->click();
    // "Smith" with a capital S now excludes Cy's lower-case "smith".
    EXPECT_EQ(firstNames(), QStringList{"Bob"});
    // shown() records every dialog raised, so the three most recent captions can be checked in
    // order.
    const auto& shown = services.scripted().shown();
    ASSERT_GE(shown.size(), 3);
    EXPECT_EQ(shown[shown.size() - 3].caption, "Case SENSITIVE Search");
    EXPECT_EQ(shown[shown.size() - 2].caption, "CASE SENSITIVE Search");
    EXPECT_EQ(state.LastSearchText, "Smith");
}

} // namespace
