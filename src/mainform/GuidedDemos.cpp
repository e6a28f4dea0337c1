/*
 * Runs four scripted walkthroughs on the main form. Each asks a yes/no question, stops on anything
 * but Yes, switches tab, and shows message boxes between steps. Between the messages it drives the
 * selectors, filter edits and buttons of the Clients and Expenses pages the way a user would. The
 * filtering demos go through select, which sets the selector item, optionally sets the filter
 * text, runs the page's change handler and places the grid's column cursor. RecordEntry replicates
 * the first Expend row through the page's PlusExp handler, rewrites its amounts and presses the
 * GST button. It then removes the copy through removeCopy, both when the steps finish and when
 * they throw; AppState's ExpendLastRef decides which row counts as the copy.
 */
#include "mainform/GuidedDemos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>

#include "common/Dialogs.h"
#include "mainform/TMainForm.h"
#include "platform/data/Dataset.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientsPage.h"
#include "records/grid/GridColumns.h"
#include "records/ledgers/ExpensesPage.h"
#include "shell/AppState.h"

namespace {

// Windows line breaks join the dialog texts.
const QString kLineBreak = QStringLiteral("\r\n");
// Key field of Expend; its value tells the copy apart from the user's rows.
const QString kRef = QStringLiteral("Ref");

// The PlusExp item that RecordEntry selects before calling PlusExpChange.
const QString kToday = QStringLiteral("Today");

// Where a step puts the grid's cursor: the column of a field, where the grid was designed with it.
int ColumnOf(const DBGrid& grid, const char* field)
{
    return GridColumns::DesignedPosition(grid, QString::fromLatin1(field));
}

// The copy is the current row: still being inserted, or posted with a
// number the counter gave out after lastRef. Else the replication made none.
bool CurrentRowIsCopy(Dataset& expend, int lastRef)
{
    if (!expend.active())
        return false;
    // A row still in Insert has no Ref to compare yet, so it counts as the copy.
    if (expend.state() == DatasetState::Insert)
        return true;
    // Example: with lastRef 41, a current Ref of 42 is the copy; 41 or lower is one of the user's
    // rows.
    return !expend.IsEmpty() && expend.FieldByName(kRef).AsInteger() > lastRef;
}

// The posted copy's Ref, once the current row is the copy and posted.
std::optional<int> PostedCopyRef(Dataset& expend, int lastRef)
{
    // Still in Insert means no posted Ref yet, so nullopt; a current row that is not the copy
    // gives nullopt too.
    if (expend.state() == DatasetState::Insert || !CurrentRowIsCopy(expend, lastRef))
        return std::nullopt;
    return expend.FieldByName(kRef).AsInteger();
}

} // namespace

GuidedDemos::GuidedDemos(TMainForm& form, AppState& state, Dialogs& dlg)
    : form_(form), state_(state), dlg_(dlg)
{
}

bool GuidedDemos::ask(const char* question)
{
    // Any result other than Yes counts as No and ends the demo before it changes anything.
    const QString text = QString::fromLatin1(question) + kLineBreak + kLineBreak +
                         QStringLiteral("If so, just hit the keyboard Enter Key");
    return dlg_.MessageDlg(text, MsgType::Confirmation, mbYesNo) == ModalResult::Yes;
}

// Paragraphs are joined by a blank line, two CRLFs, and each nullptr adds one more CRLF to the
// next gap. For example, {"A", nullptr, "B"} gives A, three CRLFs, B. A nullptr before the first
// paragraph or after the last has no effect.
void GuidedDemos::say(std::initializer_list<const char*> paragraphs)
{
    QString text;
    QString gap = kLineBreak + kLineBreak;
    for (const char* paragraph : paragraphs) {
        if (!paragraph) {
            gap += kLineBreak;
            continue;
        }
        if (!text.isEmpty())
            text += gap;
        // The extra break applies to one gap only.
        gap = kLineBreak + kLineBreak;
        text += QString::fromLatin1(paragraph);
    }
    dlg_.ShowMessage(text);
}

void GuidedDemos::showPage(QWidget* page)
{
    // Brings the demo's page to the front before its first message.
    form_.PageControl->setCurrentWidget(page);
}

void GuidedDemos::select(QComboBox& selector, const char* item, QLineEdit& filter, const char* text,
                         const std::function<void()>& run, DBGrid& grid, const char* column)
{
    // Neither setting an item from code nor a text the edit already holds
    // runs the selection; a new text does, and the direct run follows it.
    selector.setCurrentIndex(selector.findText(QString::fromLatin1(item), Qt::MatchExactly));
    // nullptr leaves the filter holding whatever text it already had.
    if (text)
        filter.setText(QString::fromLatin1(text));
    run();
    // The column cursor is placed after run, at the column's designed position.
    grid.setSelectedIndex(ColumnOf(grid, column));
}

void GuidedDemos::selectClients(const char* item, const char* text, const char* column)
{
    ClientsPage& page = *form_.TabClients;
    // The lambda captures the page by reference and only runs inside select, while the page is
    // alive.
    select(
        *page.NamesSel, item, *page.NamesFilter, text, [&page] { page.NamesSelChange(); }, *page.NamesGrid,
        column);
}

void GuidedDemos::selectExpenses(const char* item, const char* text, const char* column)
{
    ExpensesPage& page = *form_.TabExpenses;
    select(
        *page.ExpendSel, item, *page.ExpendFilter, text, [&page] { page.ExpendSelChange(); },
        *page.ExpendGrid, column);
}

void GuidedDemos::ClientFiltering()
{
    if (!ask("Do you wish to progress through a demo of some basic filtering?"))
        return;
    showPage(form_.TabClients);
    say({"Please note that Filters are UPPERCASE / lowercase sensitive.",
         "The Filter box has a default value of \" y \" which represents \" yes \"",
         "I will now show you how to filter and locate all Clients records which have \" y \" in the Tag "
         "field.",
         "On the Client Tab, click the Dropdown (with \" All \" showing) and select Tag.",
         "The cursor jumps to the Filter - which has a default value of \" y \" and immediately, the Grid "
         "contains only records with a \" y \" in the Tag field.",
         "Watch ..."});
    // Keeps the filter's existing text and changes only the field it applies to.
    selectClients("Tag", nullptr, "Tag");
    say({"The Grid now contains only records with a \" y \" in the Tag field.", nullptr,
         "If for some (obscure) reason you wanted to show all records whose Surname contained \" y \" you "
         "just "
         "select Surname from the Dropdown.",
         "Watch ..."});
    selectClients("Surname", nullptr, "Surname");
    say({"The Grid now contains only records with a \" y \" somewhere in the Surname field.", nullptr,
         "To show all records again, select \" All \"", "Watch ..."});
    // Resets the grid through the page's All button rather than through the selector.
    form_.TabClients->AllNamesBtn->click();
    say({"To show only records with a Code = \" b \" (this could be all business contacts)",
         "From the Dropdown, Select Code",
         "The cursor jumps to the Filter ... so just type \" b \" on the keyboard. ", "Watch ..."});
    selectClients("Code", "b", "Code");
    say({"The Grid now contains only records with a \" b \" in the Code field.", nullptr,
         "To show only records with where an UPPERCASE \" E \" exists in the Company name.",
         "From the Dropdown, Select Company and then type (UPPERCASE) \" E \" on the keyboard. ",
         "Watch ..."});
    selectClients("Company", "E", "Company");
    say({"Only records whose Company Name contains (UPPERCASE) \" E \" are returned.", nullptr,
         "Assuming that you wished to filter further and only wanted Companies with \" Ea \" in their Name, "
         "continue typing the \" a \" ..",
         "Watch ..."});
    // Same item as the previous step, so only the text changes, from "E" to "Ea", and run narrows
    // the grid again.
    selectClients("Company", "Ea", "Company");
    say({"Only records whose Company Name contains \" Ea \" are returned."});
    say({"It is sometimes useful to use Ctrl C to copy, and then Ctrl V to paste into the Filter",
         "As an instance - Say that I need to do a mail-out to all people whose work city is \" South "
         "Grafton \" "
         "... ",
         "First, isolate all those folk in the Grid ...",
         "Using Ctrl C, copy the city name Grafton from the \"Work City / Province\" field by highlighting "
         "\" "
         "South Grafton \" in that field",
         "From the Dropdown, Select WCity and then press Ctrl V on the keyboard to paste \" South Grafton \" "
         "into "
         "the Filter.",
         "I have done this here.",
         "You could now proceed to send a letter to only these people.  That is however, outside the scope "
         "of "
         "this demo."});
    // A multi-word text goes into the filter as one string.
    selectClients("Wcity", "South Grafton", "Wcity");
    say({"Only records with \" South Grafton \" in the \" Work City / Province \" field are returned.",
         "These same principles apply throughout the software.",
         "Remember to check the PopUp hints - which are also shown on the status bar.",
         "This \"Filtering\" process actually utilises SQL (Structured Query Language) to return only "
         "records "
         "fulfilling certain criteria.",
         "This ENDS the filtering demo."});
    // Leaves the Clients page unfiltered once the demo ends.
    form_.TabClients->AllNamesBtn->click();
}

void GuidedDemos::ExpenseFiltering()
{
    if (!ask("Do you wish to progress through a demo of some Expense (or Income) Filtering ?"))
        return;
    showPage(form_.TabExpenses);
    say({"Please note that Filters are UPPERCASE / lowercase sensitive.",
         "The Filter box has a default value of \" y \" which represents \" yes \"",
         "I will now show you how to filter and locate all Expense records which have \" Material \" in the "
         "Code "
         "field.",
         "COPY AND PASTE METHOD", "First, Copy the word \"Material\" from a record in the Grid.",
         "Right Click and copy it or  ",
         "Select a Record with the word Material in its Code Field, then use Ctrl C on your keyboard to copy "
         "\"Material\"",
         "On the Expenses Tab, click the Dropdown (with \" All \" showing) and select Code.",
         "The cursor jumps to the Filter ... so just use Ctrl V on the keyboard to paste the word \" "
         "Material \" "
         "into the filter. ",
         "Watch ..."});
    // Pastes nothing; the filter text is set directly to the word the message describes.
    selectExpenses("Code", "Material", "Code");
    say({"The Grid now contains only records with a \" Material \" in the Code field.", "TYPING METHOD",
         "In a Similar way, if you wanted to show all records whose Cat (Category) contained \" Tools \" you "
         "just "
         "select Cat from the Dropdown (the cursor automatically moves to the Filter) and so, begin to type "
         "\" "
         "Tools \"  ",
         "Watch ..."});
    // Only the prefix "To" is set, matching the next message's point that typing part of a word is
    // enough.
    selectExpenses("Cat", "To", "Cat");
    say({"Note that it was NOT necessary to type the whole word \"Tools\" before the desired filtering "
         "occurred.",
         "Note that the page summaries have also been automatically updated !"});
    say({"Just click the All button to see All records ", "Watch ..."});
    // Leaves the Expenses page unfiltered at the end.
    form_.TabExpenses->AllExpensesBtn->click();
    say({"END of this Demonstration."});
}

void GuidedDemos::RecordEntry()
{
    if (!ask("Do you wish to progress through a demo of some Expense (or Income) Processing ?"))
        return;
    ExpensesPage& page = *form_.TabExpenses;
    showPage(&page);
    say({"DEMONSTRATION OF RECORD ENTRY",
         "Records may be manually entered by clicking the \" + \" on the database navigator bar to insert a "
         "record, then manually typing in the required information.",
         "That is SLOW !", "A MUCH better way is to REPLICATE A PREVIOUS RECORD and then modify it !",
         "REPLICATION will be demonstrated now.",
         "I will replicate the first record in the database as though a similar expense were incurred today.",
         "A new record will be added (with todays date) and given a Tag of \" X \" to distinguish it.",
         "This new record will initially be given an expense value of $110 in the 80% tax deductible field. ",
         "ie  The FULL GST inclusive cost is inserted into the 80% column.",
         "( ie 80% of the expenses in this field will be tax deductible. )",
         "When the Spilt button is clicked, the $110 is split into its component parts - the expense and the "
         "GST "
         "component.",
         "The \" Summary \" (Bank statement) field now contains the full GST inclusive amount, and the Tax "
         "component is separated off from the actual expense.",
         "Watch ..."});

    // The demo works on AppState's Expend dataset, the one the Expenses page shows.
    Dataset& expend = state_.Expend;
    // Noted before the copy takes its number: only a row numbered after it
    // can be the copy, and only that row is ever removed.
    const int lastRef = state_.ExpendLastRef;
    // Makes the first row current, so the replication copies it.
    if (expend.active())
        expend.First();
    std::optional<int> copyRef;
    try {
        // Setting the combo from code does not run its handler, so PlusExpChange is called
        // directly below.
        page.PlusExp->setCurrentIndex(page.PlusExp->findText(kToday, Qt::MatchExactly));
        page.PlusExp->setEditText(kToday);
        // Posts the copy and then stamps it: a refused stamp leaves the copy
        // posted and in edit, so it is removed as after any later step.
        page.PlusExpChange();
        if (!CurrentRowIsCopy(expend, lastRef))
            return; // the replication made no row: the user's rows stay as they are
        // Known only once the copy is posted; while it is still in Insert, copyRef stays empty and
        // is read again after the GST step.
        copyRef = PostedCopyRef(expend, lastRef);
        // Moves the column cursor to F7 before the amounts are edited.
        page.ExpendGrid->setSelectedIndex(ColumnOf(*page.ExpendGrid, "F7"));
        // Puts the copy into Edit, whether it is posted or still pending, before the amounts
        // change.
        expend.Edit();
        // Clears all ten amount fields, so the 110 written next is the only amount left for the
        // GST button to work on.
        for (const char* amount : {"Office", "Other", "Phone", "F1", "F2", "F3", "F4", "F5", "F6", "F7"})
            expend.FieldByName(QString::fromLatin1(amount)).Clear();
        // The cursor sits on F2, the column that receives the 110.
        page.ExpendGrid->setSelectedIndex(ColumnOf(*page.ExpendGrid, "F2"));
        expend.FieldByName(QStringLiteral("F2")).setAsString(QStringLiteral("110"));
        // The GST step may post the row or throw; a throw reaches the catch below.
        page.GSTBtn->click();
        // Read again in case the GST step has posted the copy since.
        if (!copyRef)
            copyRef = PostedCopyRef(expend, lastRef);
        say({"Note in this example, the cheque # ( in the PaidBy field would need to be modified also. )",
             "If a GST free price is to be inserted, the Add Button would be clicked ... to Add GST to the "
             "raw "
             "cost of the item for the Summary field."});
        say({"If a Tax FREE price is to be inserted (Right most Field), the Copy Button would be clicked ... "
             "to "
             "just copy the raw cost of the item to the Summary Field."});
        // Removal happens after the try, so this message is shown while the copy still exists.
        say({"END of this Demonstration - the added record will now be deleted."});
    } catch (...) {
        // The copy is not left behind half made; the error still reaches the user.
        removeCopy(expend, lastRef, copyRef);
        // The exception is rethrown after the cleanup, so callers still see the failure.
        throw;
    }
    // Normal end: the same removal as after a failure.
    removeCopy(expend, lastRef, copyRef);
}

void GuidedDemos::removeCopy(Dataset& expend, int lastRef, std::optional<int> copyRef)
{
    // A step that failed before the copy's number was noted leaves the copy current.
    if (!copyRef)
        copyRef = PostedCopyRef(expend, lastRef);
    if (!copyRef && !CurrentRowIsCopy(expend, lastRef))
        return; // no copy: an edit of the user's own row stays
    // Pending edits on the copy are discarded. A copy never posted is dropped by Cancel, so
    // without copyRef nothing further is deleted.
    if (expend.state() == DatasetState::Edit || expend.state() == DatasetState::Insert)
        expend.Cancel();
    // An empty dataset after Cancel has no row to delete.
    if (!copyRef || expend.IsEmpty())
        return;
    // Already on it after a step that failed: moving there again would only
    // run the row-leaving check a second time.
    if (expend.FieldByName(kRef).AsInteger() == *copyRef || expend.Locate(kRef, *copyRef))
        expend.Delete();
}

void GuidedDemos::PeriodDissection()
{
    if (!ask("Do you wish to progress through a demo of some Expense (or Income) Period Analysis ?"))
        return;
    showPage(form_.TabExpenses);
    say({"PERIOD ANALYSIS", "This is fantastic...",
         "To analyse the Expenses ( or Income ) for a Period, first filter on the Period ( or Year ). ",
         "The  0304  Financial Years Expenses will be processed here.",
         "Now about to Filter to show only Year = 0809"});
    // The filter text "0809" is what actually runs; the grid shows only rows matching it.
    selectExpenses("Year", "0809", "Year");
    say({"YEAR ANALYSIS",
         "Click the button with the Red Arrow pointing right ... and there is the completed report.",
         "The Records are sorted First By Bus ( business ), then Code, then Cat ( Category ) and each "
         "sub-section "
         "is sub-totaled.",
         "The page Summaries are automatically totaled"});
    say({"The report will now be displayed - END of this Demonstration."});
    // The report button is pressed after the closing message, so the report is the last thing the
    // user sees.
    form_.TabExpenses->ExpGrpBtn->click();
}
