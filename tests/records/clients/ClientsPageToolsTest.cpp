/*
 * Drives the Clients page's tools by clicking their buttons and calling their handlers, then
 * checks the stored rows, the rows the page holds, the clipboard, the desktop shell and the
 * scripted messages. In SetUp, a pay rate of 40 and an apply rate of 10 are set, and the page is
 * made current. Helpers read a stored column or picture from the table, list the Refs the filtered
 * dataset holds, fix the clock's day at 09:05:31, and write picture files under the root folder.
 * Each test appends its own clients and sets up the answers and results it expects.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBImage.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientsPageFixture.h"
#include "shell/AppState.h"
#include "support/DatasetRows.h"
#include "support/TestFiles.h"

namespace {

class ClientsPageTools : public ClientsPageFixture {
protected:
    // The fixture's constructor has already built and shown the page. Here only settings change,
    // before any test starts.
    void SetUp() override
    {
        ClientsPageFixture::SetUp();
        ProgramSettings& s = state.settings;
        s.I6Str = "Supplied";
        s.I7Str = "Sales";
        s.I8Str = "Sale";
        // With the rate at 40 and the apply rate at 10, 7.5 hours give Taxable 7.5 × 40 = 300 and
        // Tax 10% of 300 = 30.
        s.I9Str = "40";
        s.ApplyRate = "10";
        pages.setCurrentWidget(&page());
    }
    void addClient(const QMap<QString, QVariant>& values) { AppendRow(names(), values); }
    // A column of a table as stored, in Ref order.
    QStringList stored(const char* table, const char* field)
    {
        return StoredColumn(state.FDCon, table, field);
    }
    QStringList heldRefs()
    {
        QStringList refs;
        for (int r = 0; r < names().heldRowCount(); ++r)
            refs << names().heldText(r, names().fieldIndex("Ref"));
        return refs;
    }
    void setToday(const QDate& day) { services.fixedClock().set(QDateTime(day, QTime(9, 5, 31))); }
    QByteArray storedPicture(int ref)
    {
        Dataset probe(state.FDCon);
        probe.setSQL("SELECT Pix FROM Names WHERE Ref = :ref");
        probe.setParam("ref", ref);
        probe.open();
        return probe.FieldByName("Pix").AsVariant().toByteArray();
    }
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        return WriteTestFile(services.rootFolder() + name, bytes);
    }
};

TEST_F(ClientsPageTools, ReplicateCopiesTheClientWithoutItsBillingLine)
{
    const QByteArray picture = SmallJpeg();
    addClient({{"Surname", "Lee"},
               {"FirstName", "Ann"},
               {"EntryDate", QDate(2026, 12, 14)},
               {"Hours", 3},
               {"Taxable", 90},
               {"Tax", 9},
               {"TaxExempt", 1},
               {"PaidDate", QDate(2026, 12, 1)},
               {"PaidWay", "Cash"},
               {"N1", "a"},
               {"N2", 1},
               {"N3", 2},
               {"Pix", picture},
               {"Tag", "y"}});
    // With the picture shown, the check below expects an image on the clipboard after the copy.
    page().Pix->setAutoDisplay(true);

    page().RepeatNameBtn->click();

    // The copy gets Ref 2, EntryDate 15/12/2026 and Tag "X", and keeps the surname and the
    // picture. The hours, amounts, payment and N fields are empty.
    EXPECT_EQ(stored("Names", "Ref"), QStringList({"1", "2"}));
    EXPECT_EQ(stored("Names", "EntryDate"), QStringList({"14/12/2026", "15/12/2026"}));
    EXPECT_EQ(stored("Names", "Tag"), QStringList({"y", "X"}));
    EXPECT_EQ(stored("Names", "Surname"), QStringList({"Lee", "Lee"}));
    for (const char* empty :
         {"Hours", "Taxable", "Tax", "TaxExempt", "PaidDate", "PaidWay", "N1", "N2", "N3"})
        EXPECT_EQ(stored("Names", empty).value(1), "") << empty;
    EXPECT_EQ(storedPicture(2), picture);
    EXPECT_FALSE(services.memoryClipboard().image().isNull());
}

TEST_F(ClientsPageTools, CalculateWritesPayAndTaxAndMovesOn)
{
    addClient({{"Surname", "A"}, {"Hours", 7.5}});
    addClient({{"Surname", "B"}});
    names().First();

    page().CalcBtn->click();
    EXPECT_EQ(stored("Names", "Taxable"), QStringList({"300", ""}));
    EXPECT_EQ(stored("Names", "Tax"), QStringList({"30", ""}));
    // After writing the pay and tax, the page moves to the next client.
    EXPECT_EQ(names().RecNo(), 2);

    // Client B has no hours, so this click only reports the missing hours.
    services.scripted().expectInformation("Allocate Client Hours");
    page().CalcBtn->click();
    names().First();
    // With no rate set, the click reports it, writes nothing and stays on record 1.
    state.settings.I9Str.clear();
    services.scripted().expectInformation("Allocate Client Calculation Rate in Configuration");
    page().CalcBtn->click();
    EXPECT_EQ(stored("Names", "Taxable"), QStringList({"300", ""}));
    EXPECT_EQ(names().RecNo(), 1);
}

TEST_F(ClientsPageTools, HideDuplicatesTagsAllThenKeepsTheFirstOfEachRunInSurnameOrder)
{
    // The sort puts the two Lee rows (Refs 1 and 3) next to each other, ahead of Ng (Ref 2).
    ASSERT_EQ(page().NamesCombo->currentText(), "Surname;FirstName;Company;EntryDate\t");
    for (const char* surname : {"Lee", "Ng", "Lee"})
        addClient({{"Surname", surname},
                   {"FirstName", "Ann"},
                   {"EntryDate", QDate(2026, 1, 1).addDays(names().RecordCount())}});
    page().AllNamesBtn->click();

    page().ChekBtn->click();

    // Ref 3 is the second Lee in surname order and loses its tag, and the page then shows only the
    // tagged Refs 1 and 2.
    EXPECT_EQ(stored("Names", "Tag"), QStringList({"y", "y", ""}));
    EXPECT_EQ(heldRefs(), QStringList({"1", "2"}));
    EXPECT_EQ(page().NamesSel->currentText(), "Tag");
}

TEST_F(ClientsPageTools, BirthdayToolsTagTheirWindowAndShowIt)
{
    for (const QDate& dob : {QDate(1980, 11, 1), QDate(1982, 12, 20), QDate(1984, 1, 14)})
        addClient({{"Surname", "S"}, {"DOB", dob}});

    // The selector's "DOB Tool": this month's birthdays.
    setToday(QDate(2026, 11, 25));
    // Entry 6 of the selector is the DOB tool. Choosing it tags this month's birthdays and
    // switches the selector to Tag with filter "y".
    page().NamesSel->setCurrentIndex(6); // as picked
    page().NamesSelChange();
    EXPECT_EQ(page().NamesSel->currentText(), "Tag");
    EXPECT_EQ(page().NamesFilter->text(), "y");
    // On 25 Nov only the 1 Nov birthday falls in the window, and 20 Dec does not.
    EXPECT_EQ(heldRefs(), QStringList({"1"}));

    // The button: the birthdays within a month.
    page().AllNamesBtn->click();
    setToday(QDate(2026, 12, 10));
    page().DOBbtn->click();
    // On 10 Dec, the birthday within a month is 20 Dec, and the tag from 1 Nov is removed.
    EXPECT_EQ(stored("Names", "Tag"), QStringList({"", "y", ""}));
    EXPECT_EQ(heldRefs(), QStringList({"2"}));
}

TEST_F(ClientsPageTools, WebAndMailOpenThroughTheDesktopAndReportFailures)
{
    addClient({{"Surname", "Lee"}, {"Web", "acme.example"}, {"Email", "ann@x.example?cc=b@y.example"}});
    DBGrid& grid = *page().NamesGrid;
    auto selectColumn = [&grid](const char* field) {
        for (int p = 0; p < grid.columnCount(); ++p)
            if (grid.columnAtPosition(p).fieldName() == field)
                grid.setSelectedIndex(p);
        ASSERT_EQ(grid.selectedField(), field);
    };
    RecordingShell& shell = services.recordingShell();
    selectColumn("Surname");
    // With the Surname column selected, the button opens nothing.
    page().IEbtn->click(); // only the look changes
    EXPECT_TRUE(shell.opened.isEmpty());

    selectColumn("Web");
    page().IEbtn->click();
    page().NamesGridDblClick();
    page().EmailBtn->click();
    EXPECT_EQ(shell.opened, QStringList({"http://acme.example", "http://acme.example",
                                         "mailto:ann@x.example%3Fcc=b@y.example"}));

    // When the shell reports failure, each double-click shows its own error for the web column and
    // for the email column.
    shell.openSucceeds = false;
    services.scripted().expectError("Exception 05: Could Not Open Web Address.");
    page().NamesGridDblClick();
    selectColumn("Email");
    services.scripted().expectError("Exception 06: Could Not Open Email Address.");
    page().NamesGridDblClick();

    // A client without a web address: nothing is opened.
    shell.opened.clear();
    // The new client, which has no web address, is the current row, so the double-click on the web
    // column opens nothing.
    addClient({{"Surname", "Ng"}});
    selectColumn("Web");
    page().NamesGridDblClick();
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(ClientsPageTools, TheContactCardIsShownThenCopied)
{
    addClient({{"FirstName", "Ann"}, {"Surname", "Lee"}, {"Wphone", "5678"}, {"Wsuburb", "Carlton"}});
    // A double-click on the Tag column shows the contact card and copies it, rather than opening
    // an address.
    page().NamesGrid->setSelectedIndex(0); // the Tag column
    services.scripted().expectInformation(
        "Added to Clipboard : - \r\n\r\nAnn Lee\r\nWork :5678\r\n\r\n\r\n, Carlton\r\n");
    page().NamesGridDblClick();
    // The clipboard text is compared in full, with its empty lines, and differs from the message
    // text after "Added to Clipboard".
    EXPECT_EQ(services.memoryClipboard().text(), "Ann Lee\r\n\r\nWork :5678\r\n\r\n\r\n, Carlton\r\n");
}

TEST_F(ClientsPageTools, TheNotesButtonCopiesTheContactBlockAndTheWholeNotes)
{
    QCoreApplication::processEvents();
    AppendRow(names(), {{"Surname", "Moss"}, {"Company", "Moss Joinery"}, {"Notes", "call\r\nback"}});
    page().NamesCopyNotesBtn->click();
    // The copy holds the time stamp, then the surname " of " the company, then the notes, then an
    // empty line.
    EXPECT_EQ(services.memoryClipboard().text(),
              "14/12/2026 09:05:31  Moss  of  Moss Joinery\r\ncall\r\nback\r\n\r\n");
    // The memo selects all of the notes: "call", one break character and "back" make nine
    // characters.
    EXPECT_EQ(page().ClientNotes->textCursor().selectedText().size(), 9);
}

TEST_F(ClientsPageTools, AgeOfTheClientOrOfATypedDate)
{
    addClient({{"Surname", "Lee"}, {"DOB", QDate(2016, 6, 14)}});
    // The label clicked with the mouse: the age.
    QTest::mouseClick(page().Advisor4, Qt::LeftButton);
    // With the DOB 14/06/2016 and the clock's day 14/12/2026, the age is 10 years 6 months, shown
    // as 10.5.
    EXPECT_EQ(page().Advisor4->text(), "10.5 Yrs");
    addClient({{"Surname", "Ng"}});
    services.scripted().expectConfirm("Do you know the client birth date ?", ModalResult::Yes);
    services.scripted().expectInput("Enter DOB", "14/12/1996");
    page().Advisor4Click();
    // The typed 14/12/1996 gives 30.0 years, but the DOB column shows that nothing was stored for
    // Ng.
    EXPECT_EQ(page().Advisor4->text(), "30.0 Yrs");
    EXPECT_EQ(stored("Names", "DOB"), QStringList({"14/06/2016", ""}));
    services.scripted().expectConfirm("Do you know the client birth date ?", ModalResult::No);
    page().Advisor4Click();
    // Answering No leaves the label showing the last age.
    EXPECT_EQ(page().Advisor4->text(), "30.0 Yrs");
}

TEST_F(ClientsPageTools, PictureImportReadsTheSettingsFolderAndShowsTheTaggedRows)
{
    addClient({{"Surname", "A"}});
    addClient({{"Surname", "B"}});
    page().AllNamesBtn->click();
    // The button reads the folder from the settings, where "2.JPG" is written, and then shows only
    // the tagged rows.
    state.settings.ClientPictureFolder = services.rootFolder();
    const QByteArray bytes = SmallJpeg();
    writeFile("2.JPG", bytes);

    page().PixLoadBtn->click();

    EXPECT_EQ(storedPicture(2), bytes);
    EXPECT_EQ(page().NamesSel->currentText(), "Tag");
    EXPECT_EQ(heldRefs(), QStringList({"2"}));
}

TEST_F(ClientsPageTools, NotesStampAndZeroBlanking)
{
    addClient({{"Surname", "Lee"}, {"Notes", "Met."}, {"Hours", 0}, {"Tax", 0}, {"Taxable", 0}, {"N2", 4}});
    page().ClientNotesDblClick();
    // A double-click appends a line break, the time stamp with two spaces, and another line break
    // to the notes.
    EXPECT_EQ(stored("Names", "Notes"), QStringList({"Met.\r\n14/12/2026 09:05:31  \r\n"}));

    // The zero Hours, Tax and Taxable are blanked, while N2's 4 stays.
    page().ClrNamesBtn->click();
    EXPECT_EQ(stored("Names", "Hours"), QStringList({""}));
    EXPECT_EQ(stored("Names", "N2"), QStringList({"4"}));
}

} // namespace
