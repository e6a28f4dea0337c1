// The "Demo" menu's walk-throughs, run from their menu items on the
// owner's rows, every box answered by the script.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <functional>

#include "MainFormFixture.h"
#include "common/AppError.h"
#include "common/PeriodStamp.h"
#include "platform/data/Connection.h"
#include "platform/report/preview/RecordingReportViewer.h"
#include "platform/ui/db/DBGrid.h"
#include "records/clients/ClientsPage.h"
#include "records/diary/DiaryPage.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/LedgerTools.h"
#include "records/ledgers/SummaryCheck.h"
#include "reports/ReportQuestions.h"
#include "shell/AppState.h"
#include "support/DatasetRows.h"

namespace {

// The blank line every demo question puts between its question and the Enter-key hint.
const QString kCrLf2 = QStringLiteral("\r\n\r\n");

// The scripted dialogs, plus a look at the window each time a plain message
// comes: the state the step before it left.
class DemoPeekDialogs : public ScriptedDialogs {
public:
    // The hook runs before the scripted answer is consumed, so it sees the window as the previous
    // demo step left it.
    void ShowMessage(const QString& text) override
    {
        if (onMessage)
            onMessage(text);
        ScriptedDialogs::ShowMessage(text);
    }
    // Empty unless a test sets it; each test that peeks assigns its own snapshot.
    std::function<void(const QString&)> onMessage;
};

// Every value a data set holds, its current row, its SQL and client index.
QStringList HeldState(const Dataset& rows)
{
    // The first three entries are SQL, client index and current row; tests compare from index 3 on
    // when only the rows matter.
    QStringList out{rows.sql(), rows.indexFieldNames(), QString::number(rows.currentRow())};
    // One entry per held row, with every field's text joined by '|'.
    for (int r = 0; r < rows.heldRowCount(); ++r) {
        QStringList values;
        for (int f = 0; f < rows.FieldCount(); ++f)
            values << rows.heldText(r, f);
        out << values.join('|');
    }
    return out;
}

QStringList HeldColumn(const Dataset& rows, const QString& field)
{
    QStringList out;
    const int f = rows.fieldIndex(field);
    for (int r = 0; r < rows.heldRowCount(); ++r)
        out << rows.heldText(r, f);
    // Sorted, so comparisons do not depend on the order the current index gives the rows.
    out.sort();
    return out;
}

class GuidedDemo : public StartedMainForm {
protected:
    GuidedDemo()
    {
        // The fixture's dialogs are replaced by the peeking subclass. Ownership moves to services,
        // and peek keeps a raw pointer valid as long as services holds it.
        auto dialogs = std::make_unique<DemoPeekDialogs>();
        peek = dialogs.get();
        services.dialogs = std::move(dialogs);
        // Reports go to the fixture's own recording viewer, which lives as long as the test.
        services.reportViewer = &viewer;
    }

    void prepare() override
    {
        const struct {
            const char *surname, *tag, *code, *company, *wcity;
        } clients[] = {
            {"Byrne", "y", "b", "East Coast Mills", "South Grafton"},
            {"Lee", "y", "b", "Eastern Hire", "Lismore"},
            {"Young", "", "p", "Roy Holdings", "South Grafton"},
            {"Smith", "", "B", "Ergon", "Grafton"},
        };
        for (const auto& c : clients)
            AppendRow(state().Names, {{"Surname", c.surname},
                                      {"Tag", c.tag},
                                      {"Code", c.code},
                                      {"Company", c.company},
                                      {"Wcity", c.wcity}});
        const struct {
            QDate date;
            const char *code, *cat;
            double office;
        } expenses[] = {
            {QDate(2008, 8, 4), "Material", "Tools", 50},
            {QDate(2009, 3, 2), "Material", "Timber", 20},
            {QDate(2010, 1, 6), "Fees", "Fuel", 30},
            {QDate(2010, 3, 1), "Fees", "toner", 15},
        };
        // With 10 in the Apply box, the record entry test expects Tax 10 and Bank 110 against F2
        // 100.
        form->TabExpenses->Apply->setText("10");
        // The same "Fin" is passed to PeriodStamp::forDate, so the seeded stamps match what the
        // form computes.
        state().settings.FiscalYr = "Fin";
        for (const auto& e : expenses) {
            // Balanced and stamped, so neither leaving a row nor its period stamp changes it.
            const auto stamp = PeriodStamp::forDate(e.date, state().settings.PeriodMonths, "Fin");
            // Office equals Bank, so each row is balanced.
            AppendRow(state().Expend, {{"Date", e.date},
                                       {"Code", e.code},
                                       {"Cat", e.cat},
                                       {"Office", e.office},
                                       {"Bank", e.office},
                                       {"Period", stamp->period},
                                       {"Year", stamp->year}});
        }
        // Leaves the first-seeded row current; the record entry copy is expected to carry its Code
        // "Material".
        state().Expend.First();
    }

    AppState& state() { return form->state(); }
    QAction* item(const char* name)
    {
        auto* action = form->findChild<QAction*>(name);
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    static QString Question(const char* first)
    {
        // Builds a demo's full opening question: its first line, a blank line, then the Enter-key
        // hint.
        return QString::fromLatin1(first) + kCrLf2 + "If so, just hit the keyboard Enter Key";
    }
    void answerMessages(int count)
    {
        // Queues count OK answers for plain messages, in order.
        for (int i = 0; i < count; ++i)
            services.scripted().answer(ModalResult::OK);
    }
    // The record entry demo's question answered Yes and its first message OK.
    void startRecordEntry()
    {
        services.scripted().expectConfirm(
            Question("Do you wish to progress through a demo of some Expense (or Income) Processing ?"),
            ModalResult::Yes);
        services.scripted().answer(ModalResult::OK);
    }
    // The refusal reported last, and the ledger back in browse holding, and
    // storing, exactly the rows it held before the demo.
    void expectRefusedWithRowsAsBefore(const char* refusal, const QStringList& rowsBefore)
    {
        // Every scripted answer must be used, and the last dialog shown must be an exception whose
        // text holds the refusal.
        services.scripted().verifyAllConsumed();
        ASSERT_FALSE(services.scripted().shown().isEmpty());
        EXPECT_EQ(services.scripted().shown().last().kind, DialogKind::Exception);
        EXPECT_TRUE(services.scripted().shown().last().text.contains(refusal));
        Dataset& expend = state().Expend;
        EXPECT_EQ(expend.state(), DatasetState::Browse);
        EXPECT_EQ(HeldState(expend).mid(3), rowsBefore);
        // The stored count equals the held count, so the table and the data set agree after the
        // refusal.
        EXPECT_EQ(storedExpenseRows(), expend.heldRowCount());
    }
    int storedExpenseRows()
    {
        // A separate data set on the same connection counts the table's rows directly, independent
        // of the ledger's filter or held rows.
        Dataset probe(state().FDCon);
        probe.setSQL("SELECT * FROM Expense");
        probe.open();
        return probe.RecordCount();
    }

    DemoPeekDialogs* peek = nullptr;
    RecordingReportViewer viewer;
};

TEST_F(GuidedDemo, MenuHoldsTheFourItemsWithTheirSeparatorsAndHint)
{
    QStringList shown;
    // Separators appear as "-", and the other items as objectName=text.
    for (QAction* a : form->Demo1->actions())
        shown << (a->isSeparator() ? QString("-") : a->objectName() + '=' + a->text());
    EXPECT_EQ(shown,
              QStringList({"ClientFiltering=Client Filtering", "ExpenseFiltering=Expense Filtering", "-",
                           "RecordEntry=Record Entry", "-", "PeriodDissection=Period Dissection"}));
    EXPECT_EQ(form->Demo1->title(), "Demo");
    EXPECT_EQ(form->Demo1->menuAction()->statusTip(), "Run thru a demo");
}

TEST_F(GuidedDemo, EveryDemoAnsweredNoOrEscapeChangesNothing)
{
    const std::pair<const char*, const char*> demos[] = {
        {"ClientFiltering", "Do you wish to progress through a demo of some basic filtering?"},
        {"ExpenseFiltering",
         "Do you wish to progress through a demo of some Expense (or Income) Filtering ?"},
        {"RecordEntry", "Do you wish to progress through a demo of some Expense (or Income) Processing ?"},
        {"PeriodDissection",
         "Do you wish to progress through a demo of some Expense (or Income) Period Analysis ?"},
    };
    // Narrowed first, so that a demo running on would visibly change the pages.
    form->TabClients->NamesFilter->setText("b");
    const QStringList clients = HeldState(state().Names);
    const QStringList expenses = HeldState(state().Expend);
    const int lastRef = state().ExpendLastRef;
    for (const auto& [name, question] : demos) {
        SCOPED_TRACE(name);
        // Escape on a Yes / No box presses No.
        services.scripted().expectConfirm(Question(question), ModalResult::No);
        item(name)->trigger();
        services.scripted().verifyAllConsumed();
        // A declined demo leaves the diary page current, and it changes no rows, counters or
        // reports.
        EXPECT_EQ(form->PageControl->currentWidget(), form->TabDiary);
        EXPECT_EQ(HeldState(state().Names), clients);
        EXPECT_EQ(HeldState(state().Expend), expenses);
        EXPECT_EQ(state().ExpendLastRef, lastRef);
        EXPECT_EQ(viewer.count(), 0);
    }
}

TEST_F(GuidedDemo, ClientFilteringNarrowsStepByStepRunningEachNewFilterTwiceAndEndsOnAllClients)
{
    struct Step {
        QString selector;
        QStringList surnames;
        int column;
        // The rows of each time Names opened between the previous message and this one.
        QList<QStringList> opens; // the rows of each selection the step ran
    };
    QList<Step> steps;
    QList<QStringList> opens;
    // Records the sorted surnames each time the client data set opens.
    state().Names.AfterOpen = [&opens](Dataset& names) { opens << HeldColumn(names, "Surname"); };
    ClientsPage& page = *form->TabClients;
    // At each message, takes a snapshot of the selector, the surnames, the selected column and the
    // opens so far, then starts a fresh list of opens.
    peek->onMessage = [&](const QString&) {
        steps.append({page.NamesSel->currentText(), HeldColumn(state().Names, "Surname"),
                      page.NamesGrid->selectedIndex(), opens});
        opens.clear();
    };
    services.scripted().expectConfirm(
        Question("Do you wish to progress through a demo of some basic filtering?"), ModalResult::Yes);
    // One OK for the introduction, one exact message text, then seven more OKs, which makes the
    // nine messages the snapshots count.
    services.scripted().answer(ModalResult::OK);
    // A gap of two empty lines where the text asks for it.
    services.scripted().expectMessage("The Grid now contains only records with a \" y \" in the Tag "
                                      "field.\r\n\r\n\r\nIf for some (obscure) "
                                      "reason you wanted to show all records whose Surname contained \" y \" "
                                      "you just select Surname from the "
                                      "Dropdown.\r\n\r\nWatch ...");
    answerMessages(7);

    item("ClientFiltering")->trigger();

    services.scripted().verifyAllConsumed();
    ASSERT_EQ(steps.size(), 9);
    // The expected surname subsets, all sorted, as HeldColumn returns them.
    const QStringList all{"Byrne", "Lee", "Smith", "Young"};
    const QStringList tagged{"Byrne", "Lee"};
    const QStringList codeB{"Byrne", "Lee", "Smith"}; // "B" too: no selection minds the case
    const QStringList companyE{"Byrne", "Lee", "Smith"};
    // Byrne and Young, the two clients whose work city is South Grafton.
    const QStringList grafton{"Byrne", "Young"};
    // What each message saw: the step before it done.
    EXPECT_EQ(steps[1].selector, "Tag");
    EXPECT_EQ(steps[1].surnames, tagged);
    EXPECT_EQ(steps[1].column, 0);
    EXPECT_EQ(steps[2].selector, "Surname");
    EXPECT_EQ(steps[2].surnames, QStringList({"Byrne", "Young"}));
    EXPECT_EQ(steps[2].column, 5);
    EXPECT_EQ(steps[3].selector, "All");
    EXPECT_EQ(steps[3].surnames, all);
    EXPECT_EQ(steps[4].surnames, codeB);
    EXPECT_EQ(steps[4].column, 1);
    EXPECT_EQ(steps[5].surnames, companyE);
    EXPECT_EQ(steps[5].column, 8);
    EXPECT_EQ(steps[6].surnames, QStringList({"Byrne", "Lee"}));
    EXPECT_EQ(steps[8].selector, "Wcity");
    EXPECT_EQ(steps[8].surnames, grafton);
    EXPECT_EQ(steps[8].column, 19);
    // A filter set to a new text selects through its change and once more
    // directly, both times the same rows; an item alone selects once.
    EXPECT_EQ(steps[1].opens.size(), 1);
    for (int i : {4, 5, 6, 8}) {
        SCOPED_TRACE(i);
        ASSERT_EQ(steps[i].opens.size(), 2);
        EXPECT_EQ(steps[i].opens[0], steps[i].opens[1]);
        EXPECT_EQ(steps[i].opens[0], steps[i].surnames);
    }
    // The demo ends on the client page with the All selector and all four clients.
    EXPECT_EQ(form->PageControl->currentWidget(), form->TabClients);
    EXPECT_EQ(page.NamesSel->currentText(), "All");
    EXPECT_EQ(HeldColumn(state().Names, "Surname"), all);
}

TEST_F(GuidedDemo, ExpenseFilteringFindsPartOfAWordAndEndsOnAllRows)
{
    QList<QStringList> seen;
    // The sorted categories held at each message.
    peek->onMessage = [&](const QString&) { seen << HeldColumn(state().Expend, "Cat"); };
    services.scripted().expectConfirm(
        Question("Do you wish to progress through a demo of some Expense (or Income) Filtering ?"),
        ModalResult::Yes);
    // Four OKs plus the final message make the five snapshots.
    answerMessages(4);
    services.scripted().expectMessage("END of this Demonstration.");

    item("ExpenseFiltering")->trigger();

    services.scripted().verifyAllConsumed();
    ASSERT_EQ(seen.size(), 5);
    EXPECT_EQ(seen[1], QStringList({"Timber", "Tools"})); // Code "Material"
    // As every selection matches: without regard to the case of letters.
    EXPECT_EQ(seen[2], QStringList({"Tools", "toner"}));
    EXPECT_EQ(form->TabExpenses->ExpendGrid->selectedIndex(), 0);
    EXPECT_EQ(form->PageControl->currentWidget(), form->TabExpenses);
    EXPECT_EQ(HeldColumn(state().Expend, "Cat"), QStringList({"Fuel", "Timber", "Tools", "toner"}));
}

TEST_F(GuidedDemo, RecordEntryShowsTheSplitCopyAndEndsWithTheSameRowsAndTheCounterAdvanced)
{
    Dataset& expend = state().Expend;
    const QStringList before = HeldState(expend);
    const int held = expend.heldRowCount();
    const int lastRef = state().ExpendLastRef;
    bool copySeen = false;
    // Only the message that begins "Note in this example" checks the copy; the others return at
    // once.
    peek->onMessage = [&](const QString& text) {
        if (!text.startsWith("Note in this example"))
            return;
        copySeen = true;
        // Today's stamp, built the same way as the seeded rows, is what the copy must carry.
        const auto stamp = PeriodStamp::forDate(services.today(), state().settings.PeriodMonths, "Fin");
        EXPECT_EQ(expend.state(), DatasetState::Browse);
        // The copy is held and stored as one extra row and takes the next Ref.
        EXPECT_EQ(expend.heldRowCount(), held + 1);
        EXPECT_EQ(expend.FieldByName("Ref").AsInteger(), lastRef + 1);
        EXPECT_EQ(expend.FieldByName("Date").AsDate(), services.today());
        EXPECT_EQ(expend.FieldByName("Tag").AsString(), "X");
        EXPECT_EQ(expend.FieldByName("Code").AsString(), "Material"); // the first row's
        EXPECT_EQ(expend.FieldByName("F2").AsFloat(), 100.0);
        EXPECT_EQ(expend.FieldByName("Tax").AsFloat(), 10.0);
        EXPECT_EQ(expend.FieldByName("Bank").AsFloat(), 110.0);
        EXPECT_TRUE(expend.FieldByName("Office").IsNull());
        EXPECT_EQ(expend.FieldByName("Period").AsString(), stamp->period);
        EXPECT_EQ(expend.FieldByName("Year").AsString(), stamp->year);
        EXPECT_EQ(form->TabExpenses->ExpendGrid->selectedIndex(), 0);
        EXPECT_EQ(storedExpenseRows(), held + 1);
    };
    services.scripted().expectConfirm(
        Question("Do you wish to progress through a demo of some Expense (or Income) Processing ?"),
        ModalResult::Yes);
    // Three OKs, then the final message announcing that the added row will be deleted.
    answerMessages(3);
    services.scripted().expectMessage("END of this Demonstration - the added record will now be deleted.");

    item("RecordEntry")->trigger();

    services.scripted().verifyAllConsumed();
    EXPECT_TRUE(copySeen);
    const QStringList after = HeldState(expend);
    // SQL and index must match, but not the current row at entry 2; every held row must match from
    // entry 3 on.
    EXPECT_EQ(after.mid(0, 2), before.mid(0, 2)); // SQL and index
    EXPECT_EQ(after.mid(3), before.mid(3));       // every row, every value
    EXPECT_EQ(storedExpenseRows(), held);
    // The counter stays advanced even though the copy is deleted.
    EXPECT_EQ(state().ExpendLastRef, lastRef + 1);
    EXPECT_EQ(form->PageControl->currentWidget(), form->TabExpenses);
}

TEST_F(GuidedDemo, RecordEntryWhoseReplicationMadeNoCopyEndsThereWithTheRowsUnchanged)
{
    Dataset& expend = state().Expend;
    const QStringList before = HeldState(expend);
    // Every insert throws, so no copy is made; the demo reports the replication error and stops
    // there.
    expend.BeforeInsert = [](Dataset&) { throw AppError("no room"); };
    services.scripted().expectConfirm(
        Question("Do you wish to progress through a demo of some Expense (or Income) Processing ?"),
        ModalResult::Yes);
    services.scripted().answer(ModalResult::OK);
    services.scripted().expectError(LedgerTools::ReplicationError);

    item("RecordEntry")->trigger();

    services.scripted().verifyAllConsumed();
    EXPECT_EQ(HeldState(expend), before);
    EXPECT_EQ(storedExpenseRows(), expend.heldRowCount());
}

TEST_F(GuidedDemo, RecordEntryWhoseWriteIsRefusedRemovesTheCopyAndReportsTheError)
{
    const struct {
        const char* trigger;
        const char* refusal;
        // Queues whatever boxes that case shows after the introduction and before the refusal.
        std::function<void(ScriptedDialogs&)> between; // the boxes before the refusal's
    } cases[] = {
        // The copy's period stamp, its first change after it went in.
        {"BEFORE UPDATE ON Expense WHEN OLD.Tag = 'X'", "second write refused", [](ScriptedDialogs&) {}},
        // The refused row holds what was posted before the split: the check
        // of the row left warns as the copy goes.
        {"BEFORE UPDATE ON Expense WHEN NEW.F2 = 100", "split refused",
         [](ScriptedDialogs& d) { d.expectWarning(SummaryCheck::ExpenseWarning); }},
        // The copy stays appended, unposted: the demo goes on with it, and
        // the split's post is refused in turn.
        {"BEFORE INSERT ON Expense", "no new rows",
         [](ScriptedDialogs& d) { d.expectError(LedgerTools::ReplicationError); }},
    };
    const QStringList before = HeldState(state().Expend).mid(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        // A SQLite trigger that aborts with the refusal text; it is dropped at the end of each
        // case so the next CREATE does not collide with it.
        state().FDCon.execute(QString("CREATE TRIGGER Refuse %1 BEGIN SELECT RAISE(ABORT, '%2'); END")
                                  .arg(c.trigger, c.refusal));
        startRecordEntry();
        c.between(services.scripted());
        // The OK that closes the refusal's exception box.
        services.scripted().answer(ModalResult::OK); // the refusal

        item("RecordEntry")->trigger();

        expectRefusedWithRowsAsBefore(c.refusal, before);
        // No row tagged "X", the copy's tag, remains held.
        EXPECT_EQ(HeldColumn(state().Expend, "Tag").count("X"), 0);
        state().FDCon.execute("DROP TRIGGER Refuse");
    }
}

TEST_F(GuidedDemo, RecordEntryOnAnEmptyLedgerReplicatesNothingAndEndsAfterItsIntroduction)
{
    // Empties the table and refreshes the ledger, so the demo starts with no rows to copy.
    state().FDCon.execute("DELETE FROM Expense");
    state().Expend.Refresh();
    const int lastRef = state().ExpendLastRef;
    services.scripted().expectConfirm(
        Question("Do you wish to progress through a demo of some Expense (or Income) Processing ?"),
        ModalResult::Yes);
    // Only the introduction's OK is scripted; with no row to copy, the demo ends after it.
    services.scripted().answer(ModalResult::OK);

    item("RecordEntry")->trigger();

    services.scripted().verifyAllConsumed();
    EXPECT_EQ(state().Expend.heldRowCount(), 0);
    EXPECT_EQ(storedExpenseRows(), 0);
    EXPECT_EQ(state().ExpendLastRef, lastRef); // no copy took a number
}

TEST_F(GuidedDemo, PeriodDissectionLeavesTheYearSelectedAndShowsItsGroupedReport)
{
    services.scripted().expectConfirm(
        Question("Do you wish to progress through a demo of some Expense (or Income) Period Analysis ?"),
        ModalResult::Yes);
    answerMessages(3);
    // The report asks whether to omit notes; No is answered.
    services.scripted().expectConfirm(ReportQuestions::OmitNotesText, ModalResult::No);

    item("PeriodDissection")->trigger();

    services.scripted().verifyAllConsumed();
    EXPECT_EQ(form->TabExpenses->ExpendSel->currentText(), "Year");
    // The year filter keeps exactly the two rows dated August 2008 and March 2009, and one grouped
    // report is shown.
    EXPECT_EQ(form->TabExpenses->ExpendFilter->text(), "0809");
    EXPECT_EQ(HeldColumn(state().Expend, "Cat"), QStringList({"Timber", "Tools"}));
    ASSERT_EQ(viewer.count(), 1);
    EXPECT_EQ(viewer.last().name, "RptExpGrp");
}

} // namespace
