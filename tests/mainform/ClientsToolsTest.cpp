/*
 * Drives the Clients page through a started main window and checks what its buttons, clicks and
 * drops leave in the datasets, the stored tables and the current tab. The ClientsTools fixture
 * sets the income settings and opens the Clients page before each test. Its helpers add client
 * rows, read a column straight from the store in Ref order, press a tab with the mouse and send
 * file drops as an enter followed by a drop. Every dialog goes through the scripted services: a
 * test queues the expected warning, confirm or message before the click that raises it. The fixed
 * clock gives "today", which the expected texts show as 14/12/2026.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

#include "MainFormFixture.h"
#include "common/PeriodStamp.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBImage.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientsPage.h"
#include "records/diary/DiaryPage.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "shell/AppState.h"
#include "support/DatasetRows.h"
#include "support/MouseInput.h"
#include "support/TestFiles.h"

namespace {

// scripted().expectWarning compares the whole text, so each CR-LF pair and every word must match
// the page's warning exactly.
const QString kUnpaidWarningText =
    "PaidDate on Clients Tab shows empty !\r\n\r\nCheck these entries - the account appears to be unpaid.\r\n\r\n"
    "No Income has been recorded !\r\n\r\nYou may wish to delete new the record from this page, complete the "
    "Clients record and try again.";

// What the Clients page does through the main window: the sale sent to the
// Income page, the summary added to the Diary, the birthday prompt of a page
// change, the grid's paid-date question, the heading's click, the dropped
// picture and leaving by the tab bar. The page's own tools are tested beside
// it in tests/records/clients.
class ClientsTools : public StartedMainForm {
protected:
    // The I6 to I8 strings set here come back in the sent income row as Code "Supplied", Cat
    // "Sales" and Incom "Sale". The Clients page is made current last, so every test starts on it.
    void prepare() override
    {
        ProgramSettings& s = form->state().settings;
        s.I6Str = "Supplied";
        s.I7Str = "Sales";
        s.I8Str = "Sale";
        s.I9Str = "40";
        s.ApplyRate = "10";
        form->PageControl->setCurrentWidget(&page());
    }
    ClientsPage& page() { return *form->TabClients; }
    Dataset& names() { return form->state().Names; }
    Dataset& income() { return form->state().Income; }
    void addClient(const QMap<QString, QVariant>& values) { AppendRow(names(), values); }
    // A column of a table as stored, in Ref order.
    QStringList stored(const char* table, const char* field)
    {
        // Reads through the connection and not through the held Names or Income dataset, so it
        // shows only what has been posted.
        return StoredColumn(form->state().FDCon, table, field);
    }
    // Lists the Ref of each row the Names dataset now holds. After a walk such as Unpaid it shows
    // which clients remain, whereas stored() still lists the whole table.
    QStringList heldRefs()
    {
        QStringList refs;
        for (int r = 0; r < names().heldRowCount(); ++r)
            refs << names().heldText(r, names().fieldIndex("Ref"));
        return refs;
    }
    // Only the day changes between calls; the time stays at 09:05:31.
    void setToday(const QDate& day) { services.fixedClock().set(QDateTime(day, QTime(9, 5, 31))); }
    // Clicks the centre of the tab's rectangle so the change comes from the tab bar as a user's
    // change would. setCurrentWidget from code is the other path, and the birthday test relies on
    // the difference.
    void pressTab(QWidget* tabPage)
    {
        QTabBar* bar = form->PageControl->tabBar();
        ClickByMouse(*bar, QPointF(bar->tabRect(form->PageControl->indexOf(tabPage)).center()));
    }
    // All paths go into one mime payload, so passing two paths makes one drop carrying two files,
    // which the page refuses.
    void dropFiles(QWidget& target, const QStringList& paths)
    {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls << QUrl::fromLocalFile(p);
        mime.setUrls(urls);
        // As the desktop delivers a drop: the drag enters, then the files are let go.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // The enter event is sent first so the target sees the same sequence as a real drag.
        QApplication::sendEvent(&target, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &drop);
    }
    // Opens its own query on the connection, so the result does not depend on the page's current
    // row. A null Pix field comes back as an empty array.
    QByteArray storedPicture(int ref)
    {
        Dataset probe(form->state().FDCon);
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

// The client's PaidDate 2 March 2026 decides the new row's Period and Year through PeriodStamp
// with the settings' PeriodMonths and FiscalYr. The previous row's "1903" and "2019" must not be
// copied. Bank is Taxable 100 plus Tax 10, which gives 110, and the row is posted, numbered 2 and
// shown on the Income page.
TEST_F(ClientsTools, SendMakesTheNextIncomeRowStampedFromItsOwnDate)
{
    // The Income page sorted by Ref: its last row belongs to another period than the new row's.
    AppendRow(income(), {{"Date", QDate(2019, 7, 1)}, {"Sales", 5}, {"Bank", 5}, {"Period", "1903"},
                         {"Year", "2019"}});
    // Sorting by Ref makes the existing row the last one, so a Send that took the period from the
    // last row would write "1903" into the new row.
    income().setIndexFieldNames("Ref");
    addClient({{"Company", "Acme"}, {"FirstName", "Ann"}, {"Surname", "Lee"}, {"Taxable", 100}, {"Tax", 10},
               {"PaidDate", QDate(2026, 3, 2)}, {"PaidWay", "Card"}, {"Notes", "Two visits."}});
    // The client's number, which Send appends to the income Notes after the client's own notes.
    const QString ref = names().FieldByName("Ref").AsString();

    page().SendBtn->click();

    EXPECT_EQ(form->PageControl->currentWidget(), form->TabIncome);
    Dataset& row = income();
    EXPECT_EQ(row.state(), DatasetState::Browse);
    EXPECT_EQ(row.FieldByName("Ref").AsInteger(), 2);
    const std::pair<const char*, QString> expected[] = {
        {"Sourc", "Acme"},   {"Sales", "100"},       {"Tax", "10"},         {"Bank", "110"},
        {"Tag", "X"},        {"Code", "Supplied"},   {"Cat", "Sales"},      {"Incom", "Sale"},
        {"PaidBy", "Card"},  {"Date", "02/03/2026"},
        {"Notes", "Two visits.Transfered from Client Invoice # :- " + ref}};
    for (const auto& [field, text] : expected)
        EXPECT_EQ(row.FieldByName(field).AsString(), text) << field;
    const ProgramSettings& s = form->state().settings;
    // forDate returns an optional, so it is asserted before stamp is dereferenced.
    const auto stamp = PeriodStamp::forDate(QDate(2026, 3, 2), s.PeriodMonths, s.FiscalYr);
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stored("Income", "Period"), QStringList({"1903", stamp->period}));
    EXPECT_EQ(stored("Income", "Year"), QStringList({"2019", stamp->year}));
}

// With no PaidDate the warning is shown and a row is still written: Sourc "Ann Lee" is FirstName,
// a space and Surname, the date is the clock's day, and Sales, Tax and F5 stay empty.
TEST_F(ClientsTools, SendingAnUnpaidClientWarnsAndRecordsNoAmounts)
{
    addClient({{"FirstName", "Ann"}, {"Surname", "Lee"}, {"Taxable", 100}, {"Tax", 10}});
    services.scripted().expectWarning(kUnpaidWarningText);

    page().SendBtn->click();

    EXPECT_EQ(stored("Income", "Sourc"), QStringList({"Ann Lee"}));
    EXPECT_EQ(stored("Income", "Date"), QStringList({"14/12/2026"}));
    for (const char* amount : {"Sales", "Tax", "F5"})
        EXPECT_EQ(stored("Income", amount), QStringList({""})) << amount;
    EXPECT_EQ(stored("Income", "Tag"), QStringList({"X"}));
}

// With no client, both buttons leave both tables empty, keep the Clients page current and leave
// both datasets in Browse.
TEST_F(ClientsTools, SendingOrReplicatingWithNoClientRecordsNothing)
{
    page().SendBtn->click();
    page().RepeatNameBtn->click();

    EXPECT_EQ(form->PageControl->currentWidget(), &page());
    EXPECT_TRUE(stored("Income", "Ref").isEmpty());
    EXPECT_TRUE(stored("Names", "Ref").isEmpty());
    EXPECT_EQ(income().state(), DatasetState::Browse);
    EXPECT_EQ(names().state(), DatasetState::Browse);

    // The first client, still being typed in, is one to send: leaving the
    // page numbers it, and the income row names that number.
    names().Append();
    names().FieldByName("Surname").setAsString("Lee");
    services.scripted().expectWarning(kUnpaidWarningText);
    // Send posts the client being typed in first, so it gets Ref 1. The empty FirstName still
    // leaves its space in " Lee", and the empty client notes leave only the transfer text in
    // Notes.
    page().SendBtn->click();
    EXPECT_EQ(stored("Names", "Ref"), QStringList({"1"}));
    EXPECT_EQ(stored("Income", "Sourc"), QStringList({" Lee"}));
    EXPECT_EQ(stored("Income", "Notes"), QStringList({"Transfered from Client Invoice # :- 1"}));
}

// The walks themselves are tested in tests/records/clients; here, that each
// button runs its walk and the page shows the rows tagged.
TEST_F(ClientsTools, UnpaidAndPaidShowTheirAccounts)
{
    // Only the first client has tax with no PaidDate, so Unpaid keeps Ref 1 and Paid keeps Ref 2.
    addClient({{"Surname", "TaxOnly"}, {"Tax", 5}});
    addClient({{"Surname", "TaxPaid"}, {"Tax", 5}, {"PaidDate", QDate(2026, 1, 5)}});

    page().UnpaidBtn->click();
    EXPECT_EQ(page().NamesSel->currentText(), "Tag");
    EXPECT_EQ(heldRefs(), QStringList({"1"}));
    EXPECT_EQ(page().NamesGrid->selectedField(), "Taxable");
    EXPECT_EQ(names().RecNo(), 1);

    // The paid column entered on a row with tax asks, as entering it always does.
    services.scripted().expectConfirm("Input Todays Date ?", ModalResult::No);
    page().PaidBtn->click();
    EXPECT_EQ(heldRefs(), QStringList({"2"}));
    EXPECT_EQ(page().NamesGrid->selectedField(), "PaidDate");
}

// Without any client the button does nothing: the page stays and the diary's Day text is
// unchanged.
TEST_F(ClientsTools, TheDiarySummaryNeedsAClientAndTakesOneBeingTypedIn)
{
    Dataset& diary = form->state().Diary;
    const QString before = diary.FieldByName("Day").AsString();
    page().ToDiaryBtn->click();
    EXPECT_EQ(form->PageControl->currentWidget(), &page());
    EXPECT_EQ(diary.FieldByName("Day").AsString(), before);

    names().Append();
    names().FieldByName("Surname").setAsString("Lee");
    // The unposted client has no Ref and no first name, so "Client InvNo : ", the empty Ref, two
    // spaces, the empty first name and one space run into four spaces before "Lee". With Mobile
    // empty, no "Cell:" part follows.
    page().ToDiaryBtn->click();
    EXPECT_EQ(form->PageControl->currentWidget(), form->TabDiary);
    EXPECT_TRUE(diary.FieldByName("Day").AsString().endsWith("  Client InvNo :    Lee\r\n"))
        << diary.FieldByName("Day").AsString().toStdString();
    // Discards the appended client so it is not posted later.
    names().Cancel();
}

// Each summary starts with "\n\r\n" and then the clock's date and time, the Ref, the name and
// "Cell:" with the Mobile. A third line "Service Rendered: Audit  Paid $12.5" appears only once
// Service and Tax hold values, and Tax 12.5 is printed as 12.5.
TEST_F(ClientsTools, TheDiarySummaryAddsTwoOrThreeLines)
{
    addClient({{"FirstName", "Ann"}, {"Surname", "Lee"}, {"Mobile", "0400"}});
    const QString ref = names().FieldByName("Ref").AsString();
    page().ToDiaryBtn->click();
    EXPECT_EQ(form->PageControl->currentWidget(), form->TabDiary);
    const QString line1 = "14/12/2026 09:05:31  Client InvNo : " + ref + "  Ann Lee  Cell: 0400";
    QString note = form->state().Diary.FieldByName("Day").AsString();
    EXPECT_TRUE(note.endsWith("\n\r\n" + line1 + "\r\n")) << note.toStdString();

    form->PageControl->setCurrentWidget(&page());
    names().Edit();
    names().FieldByName("Service").setAsString("Audit");
    names().FieldByName("Tax").setAsFloat(12.5);
    names().Post();
    page().ToDiaryBtn->click();
    note = form->state().Diary.FieldByName("Day").AsString();
    EXPECT_TRUE(note.endsWith(line1 + "\r\n\n\r\n" + line1 + "\r\nService Rendered: Audit  Paid $12.5\r\n"))
        << note.toStdString();
    // The diary row is posted after the summary, not left in edit.
    EXPECT_EQ(form->state().Diary.state(), DatasetState::Browse);
}

// Today is 1 May, so Yes tags only the client born on 20 May ("y"), not the one born on 1 June.
// The answer also moves to the Clients page in place of the tab clicked. FormActivate re-arms the
// prompt, and either answer raises BirthdayPromptCount.
TEST_F(ClientsTools, TheBirthdayPromptComesAtTheFirstUserPageChangeOnTheFirst)
{
    addClient({{"Surname", "May"}, {"DOB", QDate(1990, 5, 20)}});
    addClient({{"Surname", "June"}, {"DOB", QDate(1990, 6, 1)}});
    setToday(QDate(2026, 5, 1));
    form->FormActivate();
    // A change made from code does not use up the prompt; the next click on a tab still asks.
    form->PageControl->setCurrentWidget(form->TabExpenses); // from code: no prompt
    services.scripted().expectConfirm("Check for Birthdays within next Month ?", ModalResult::Yes);
    pressTab(form->TabIncome);
    EXPECT_EQ(form->PageControl->currentWidget(), &page());
    EXPECT_EQ(stored("Names", "Tag"), QStringList({"y", ""}));
    EXPECT_EQ(form->state().BirthdayPromptCount, 1);
    services.scripted().verifyAllConsumed();

    pressTab(form->TabIncome); // the second change asks nothing
    EXPECT_EQ(form->PageControl->currentWidget(), form->TabIncome);

    form->FormActivate(); // declining counts as well
    services.scripted().expectConfirm("Check for Birthdays within next Month ?", ModalResult::No);
    pressTab(form->TabDiary);
    pressTab(form->TabIncome);
    EXPECT_EQ(form->state().BirthdayPromptCount, 2);

    form->FormActivate();
    // On 2 May no confirm is queued, and the Diary tab opens as clicked.
    setToday(QDate(2026, 5, 2));
    pressTab(form->TabDiary);
    EXPECT_EQ(form->PageControl->currentWidget(), form->TabDiary);
}

TEST_F(ClientsTools, AClickOnTheAgeIsNoClickOnTheHeadingWhichShowsTheDiary)
{
    // A birth date of 14 June 2016 against today 14 December 2026 gives "10.5 Yrs".
    addClient({{"Surname", "Lee"}, {"DOB", QDate(2016, 6, 14)}});
    // The label clicked with the mouse: the age, and the Clients page stays.
    QTest::mouseClick(page().Advisor4, Qt::LeftButton);
    EXPECT_EQ(page().Advisor4->text(), "10.5 Yrs");
    EXPECT_EQ(form->PageControl->currentWidget(), &page());
    // The click lands near the top edge at the heading's middle, and it opens the Diary page.
    QTest::mouseClick(page().ClientHead, Qt::LeftButton, {}, QPoint(page().ClientHead->width() / 2, 4));
    EXPECT_EQ(form->PageControl->currentWidget(), form->TabDiary); // the heading's own click
}

// Drops go first to the gradient panel and then to the notes viewport. Without a client nothing
// happens. Two files, or a file that is not a picture, bring a message, store nothing and leave
// Names in Browse. A picture is stored as a bitmap, whose bytes begin with "BM", and is put on the
// clipboard.
TEST_F(ClientsTools, ADroppedPictureIsStoredAsABitmap)
{
    const QString jpeg = writeFile("face.jpg", SmallJpeg());
    // The file has a .jpg name but text content, so the page must check the content and not the
    // extension.
    const QString text = writeFile("notes.jpg", "not a picture");
    GradientPanel& panel = *page().Panel2;

    dropFiles(panel, {jpeg}); // no client yet: nothing happens
    EXPECT_EQ(names().RecordCount(), 0);

    addClient({{"Surname", "Lee"}});
    services.scripted().expectMessage("You can drop only one image file at a time!");
    dropFiles(panel, {jpeg, text});
    services.scripted().expectMessage("Unsupported image file, or not an image!");
    dropFiles(panel, {text});
    EXPECT_TRUE(storedPicture(1).isEmpty());
    EXPECT_EQ(names().state(), DatasetState::Browse);

    // On the notes, a file is a picture too, never text in the note.
    dropFiles(*page().ClientNotes->viewport(), {jpeg});
    EXPECT_TRUE(storedPicture(1).startsWith("BM"));
    EXPECT_EQ(names().state(), DatasetState::Browse);
    EXPECT_EQ(stored("Names", "Notes"), QStringList({""}));
    EXPECT_FALSE(services.memoryClipboard().image().isNull());

    // Automatic display: off after No, and a click still shows the picture.
    const QString question =
        "Automatically showing pictures slows access time - especially across a busy LAN.  If Auto-Display is off, "
        "users may still view a picture by clicking on the Image box.\r\n\r\nDrag and Drop a JPG picture from "
        "Windows Explorer.\r\nDouble Click to select Auto-Display Mode, click \"Yes\" to Auto-Display "
        "Photographs.";
    // Double-clicking the image asks the auto-display question. No stores PixStr "No" and clears
    // the shown picture, a single click still loads it, and Yes stores "Yes" and turns
    // auto-display on.
    services.scripted().expectConfirm(question, ModalResult::No);
    page().PixDblClick();
    EXPECT_EQ(form->state().settings.PixStr, "No");
    EXPECT_TRUE(page().Pix->picture().isNull());
    page().PixClick();
    EXPECT_FALSE(page().Pix->picture().isNull());
    services.scripted().expectConfirm(question, ModalResult::Yes);
    page().PixDblClick();
    EXPECT_EQ(form->state().settings.PixStr, "Yes");
    EXPECT_TRUE(page().Pix->autoDisplay());
}

// The first leave is by tab click and the second by setCurrentWidget, so both ways of leaving post
// or drop the pending row. Ng is posted and numbered 2, and the empty appended row adds no Ref 3.
TEST_F(ClientsTools, LeavingThePagePostsANewClientTypedInAndDropsAnUntouchedOne)
{
    addClient({{"Surname", "Lee"}, {"Notes", "Met."}, {"Hours", 0}, {"Tax", 0}, {"Taxable", 0}, {"N2", 4}});
    // A new client typed in is posted and numbered when the page is left; an untouched one is dropped.
    names().Append();
    names().FieldByName("Surname").setAsString("Ng");
    pressTab(form->TabDiary);
    EXPECT_EQ(stored("Names", "Surname"), QStringList({"Lee", "Ng"}));
    form->PageControl->setCurrentWidget(&page());
    names().Append();
    form->PageControl->setCurrentWidget(form->TabExpenses);
    EXPECT_EQ(stored("Names", "Ref"), QStringList({"1", "2"}));
    EXPECT_EQ(names().state(), DatasetState::Browse);
}

} // namespace
