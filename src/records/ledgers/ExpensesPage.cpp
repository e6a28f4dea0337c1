/*
 * Builds the Expenses page on the shared LedgerPage frame. The constructor passes Expend, the grid
 * columns and the widget object names to LedgerPage, copies the widgets it made into this page's
 * named members, and wires the handlers. Most handlers forward to LedgerPage helpers. "Sum"
 * recomputes Totals from Expend and fills the footer; the graph and taxation buttons sum first, so
 * they always see the rows held now. The tax rate lives in state_.taxRate, shared with the Income
 * page. TaxnBtn1Click includes income only after linkLedgers.
 */
#include "records/ledgers/ExpensesPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/Dialogs.h"
#include "common/Services.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "records/ledgers/IncomePage.h"
#include "records/ledgers/SummaryCheck.h"
#include "records/ledgers/TTaxnForm.h"
#include "records/ledgers/graphs/GraphPoints.h"
#include "records/ledgers/graphs/TGraphForm.h"
#include "records/ledgers/graphs/TGraphForm2.h"
#include "records/pagekit/BindClicks.h"
#include "records/pagekit/PageExit.h"
#include "records/tagging/TagTools.h"
#include "shell/AppState.h"

namespace {

// Order matters, because kDateColumn indexes this list; Bank is titled "Summary" on the grid.
const std::vector<GridColumns::Column> kColumns = {
    {"Tag", "", 30},      {"Bus", "", 50},         {"Code", "", 50}, {"Cat", "", 50},    {"Date", "", 80},
    {"Expense", "", 160}, {"Supplier", "", 120},   {"Year", "", 45}, {"Period", "", 50}, {"Invoice", "", 70},
    {"PaidBy", "", 60},   {"Bank", "Summary", 80}, {"Tax", "", 70},  {"Office", "", 70}, {"Other", "", 70},
    {"Phone", "", 70},    {"F1", "", 70},          {"F2", "", 70},   {"F3", "", 70},     {"F4", "", 70},
    {"F5", "", 70},       {"F6", "", 70},          {"F7", "", 70},   {"Ref", "", 50},
};

// "Date" is fifth here (Tag, Bus, Code, Cat, Date); change this and kColumns together.
constexpr int kDateColumn = 4;

} // namespace

// LedgerPage creates the widgets under these object names, so the members assigned in the body are
// valid only after it returns.
ExpensesPage::ExpensesPage(AppState& state, Services& services, QWidget* parent)
    : LedgerPage(state, services,
                 {.rows = state.Expend,
                  .ledger = Ledger::Expense,
                  .page = RecordPage::Expenses,
                  .name = "Expense",
                  .sortField = state.ExpendSortField,
                  .dateColumn = kDateColumn,
                  .columns = kColumns},
                 {.page = "TabExpenses",
                  .exit = "TabExpensesExit",
                  .headPanel = "ExpHeadPanel",
                  .subHead = "ExpSubHead",
                  .footer = "ExpendFooter",
                  .selector = "ExpendSel",
                  .filter = "ExpendFilter",
                  .sort = "ExpendCombo",
                  .allButton = "AllExpensesBtn",
                  .dateButton = "ExpDateBtn",
                  .grid = "ExpendGrid",
                  .navigator = "ExpNavigator",
                  .notes = "NoteExp",
                  .copyNotes = "ExpensesCopyNotesBtn",
                  .tagAll = "TagExpendBtn",
                  .clearTags = "ClrExpendTagsBtn",
                  .swapTags = "SwapExpBtn"},
                 parent)
{
    // The base class keeps its own pointers; these are the same widgets under this page's names.
    ExpHeadPanel = headPanel_;
    ExpSubHead = subHead_;
    ExpendFooter = footer_;
    ExpendSel = selector_;
    ExpendFilter = filter_;
    ExpendCombo = sort_;
    AllExpensesBtn = allButton_;
    ExpDateBtn = dateButton_;
    ExpendGrid = grid_;
    ExpNavigator = navigator_;
    NoteExp = notes_;
    ExpensesCopyNotesBtn = copyNotesButton_;

    // Editors for the Date, Invoice, Expense and Supplier fields, named ExpDate and so on.
    ExpDate = addField("ExpDate", "Date", "Date");
    ExpInvoice = addField("ExpInvoice", "Invoice", "Invoice");
    ExpExpense = addField("ExpExpense", "Expense", "Expense");
    ExpSupplier = addField("ExpSupplier", "Supplier", "Supplier");
    buildFooter();

    // Each scroll of Expend runs the summary check on the row being left. The hook holds this
    // page's pointer.
    state_.Expend.BeforeScroll = [this](Dataset& d) { ExpendBeforeScroll(d); };
    // Entering through exit_ redraws the current-column highlight.
    exit_->onEntered([this] { TabExpensesEnter(); });
    // Selection changes, the All button and the date button go to these three handlers.
    connectSelection(&ExpensesPage::ExpendSelChange, &ExpensesPage::AllExpensesBtnClick,
                     &ExpensesPage::ExpDateBtnClick);
    // The tag buttons exist only after addTagTools, so they are read after it.
    addTagTools();
    TagExpendBtn = tagAllButton_;
    ClrExpendTagsBtn = clearTagsButton_;
    SwapExpBtn = swapButton_;
    // Creates the repeat button, the replicate list and the send-to-diary button with its tip,
    // driven by the expense ledger tools.
    addRecordTools({"RepeatExpBtn", "PlusExp", "ExpToDiaryBtn",
                    "Send current Expense record information to current diary date."},
                   LedgerTools::Expense());
    RepeatExpBtn = repeatButton_;
    PlusExp = plusList_;
    ExpToDiaryBtn = toDiaryButton_;
    connectPlusList(&ExpensesPage::PlusExpChange);
    const NotesTools::Buttons notes = addNotesTools("ExpNoteSrchBtn", "ExpNextNoteBtn", "ListExpBtn",
                                                    "Search all Record NOTES for some text.");
    ExpNoteSrchBtn = notes.search;
    ExpNextNoteBtn = notes.next;
    ListExpBtn = notes.list;
    // Bound last, once every button pointer above has been set.
    BindClicks(*this, {
                          {ExpensesCopyNotesBtn, &ExpensesPage::ExpensesCopyNotesBtnClick},
                          {TagExpendBtn, &ExpensesPage::TagExpendBtnClick},
                          {ClrExpendTagsBtn, &ExpensesPage::ClrExpendTagsBtnClick},
                          {SwapExpBtn, &ExpensesPage::SwapExpBtnClick},
                          {RepeatExpBtn, &ExpensesPage::RepeatExpBtnClick},
                          {ExpToDiaryBtn, &ExpensesPage::ExpToDiaryBtnClick},
                          {ExpNoteSrchBtn, &ExpensesPage::ExpNoteSrchBtnClick},
                          {ExpNextNoteBtn, &ExpensesPage::ExpNextNoteBtnClick},
                          {ListExpBtn, &ExpensesPage::ListExpBtnClick},
                      });
}

void ExpensesPage::ExpensesCopyNotesBtnClick()
{
    copyNotes();
}

void ExpensesPage::ExpendSelChange()
{
    // The selection changes which rows Expend holds, so the totals are recomputed straight after
    // it.
    runSelection();
    TotExpBtnClick();
}

void ExpensesPage::AllExpensesBtnClick()
{
    // The selector's first entry is taken as "all"; the selection and the sum are then rerun
    // directly.
    ExpendSel->setCurrentIndex(0);
    ExpendSelChange();
}

void ExpensesPage::TagExpendBtnClick()
{
    tags_->TagAll();
}

void ExpensesPage::ClrExpendTagsBtnClick()
{
    tags_->ClearTags(*ClrExpendTagsBtn);
}

void ExpensesPage::SwapExpBtnClick()
{
    tags_->Swap(*SwapExpBtn);
}

void ExpensesPage::ExpNoteSrchBtnClick()
{
    searchNotes(*ExpNoteSrchBtn, true);
}

void ExpensesPage::ExpNextNoteBtnClick()
{
    searchNotes(*ExpNextNoteBtn, false);
}

void ExpensesPage::ListExpBtnClick()
{
    listGroups(*ListExpBtn, GroupListing::Expenses);
}

void ExpensesPage::ExpDateBtnClick()
{
    // Looks for the date kept in settings.ExpDateStr; if none is found, all rows are shown
    // instead.
    if (!findDate(state_.settings.ExpDateStr))
        AllExpensesBtnClick();
}

void ExpensesPage::NoteExpDblClick()
{
    stampNotes();
}

void ExpensesPage::TabExpensesEnter()
{
    highlightColumn();
}

void ExpensesPage::RepeatExpBtnClick()
{
    repeatRow();
}

void ExpensesPage::PlusExpChange()
{
    replicateToDate();
}

void ExpensesPage::ExpToDiaryBtnClick()
{
    sendToDiary();
}

void ExpensesPage::buildFooter()
{
    // Creates the seven amount captions. The tax label is made on its own so that ShowCaptions can
    // set its word.
    addCaptions(LabF, "LabF");
    ExpTaxLabel = addCaption("ExpTaxLabel");
    Apply = addRateEdit("Apply", "Percentage Rate to use for GST.", 8);
    // The count, tax, summary and the first amounts over the total in the
    // upper line; the seven captioned amount columns in the lower one.
    const FooterTotal totals[] = {
        {"NoExp", "Total Records", addCaption("NoExpLabel", "Records"), 0, 0},
        {"GSTExp", "Total Tax Expense paid to Tax Dept - EXCLUDED FROM TOTAL EXPENSE.", ExpTaxLabel, 0, 1},
        {"BankExp", "Total of Summary field ( = Bank Statement)", addCaption("BankExpLabel", "Summary"), 0,
         2},
        {"OfficeExp", "Total Office Expense", addCaption("OfficeExpLabel", "Office"), 0, 3},
        {"OtherExp", "Total Other Expense", addCaption("OtherExpLabel", "Other"), 0, 4},
        {"PhoneExp", "Total Phone Expense", addCaption("PhoneExpLabel", "Phone"), 0, 5},
        {"EdF1", "Total", LabF[0], 1, 0},
        {"EdF2", "Total", LabF[1], 1, 1},
        {"EdF3", "Total", LabF[2], 1, 2},
        {"EdF4", "Total", LabF[3], 1, 3},
        {"EdF5", "Total", LabF[4], 1, 4},
        {"EdF6", "Total", LabF[5], 1, 5},
        {"EdF7", "Total", LabF[6], 1, 6},
        {"TotalExp", "Total Expense (Excluding Tax)", addCaption("TotalExpLabel", "Total Expense"), 0, 6},
    };
    // addTotals fills TotalEdits in this list's order, NoExp first and TotalExp last, and
    // TotExpBtnClick's showSum list must follow that order. The last two numbers of each entry
    // place it by line and slot: TotalExp at 0,6 follows Phone in the upper line.
    addTotals(TotalEdits, totals);
    TotExpBtn = addButton(Button::Sum, "TotExpBtn", &ExpensesPage::TotExpBtnClick);
    GraphExpBtn = addButton(Button::Pie, "GraphExpBtn", &ExpensesPage::GraphExpBtnClick);
    GraphExpBtn2 = addButton(Button::Bars, "GraphExpBtn2", &ExpensesPage::GraphExpBtn2Click);
    TaxnBtn1 = addButton(Button::Taxation, "TaxnBtn1", &ExpensesPage::TaxnBtn1Click);
    GSTBtn = addButton(Button::Split, "GSTBtn", &ExpensesPage::GSTBtnClick);
    AddGSTBtn = addButton(Button::Add, "AddGSTBtn", &ExpensesPage::AddGSTBtnClick);
    ExpCopyBtn =
        addButton("ExpCopyBtn", "Copy", "Copy : Sum expense fields and write Summary (Bank Statement) field.",
                  6, &ExpensesPage::ExpCopyBtnClick);
    ExpensesBtn = addReportButton("ExpensesBtn", "Report", "Expense Report - sorted as per Grid.", 7);
    ExpGrpBtn =
        addReportButton("ExpGrpBtn", "Grouped",
                        "Grouped Expense Report - Use for Accounting - sorted by Accounting Order.", 8);
    // Typing into Apply sets the shared rate. The rate's changed signal comes back to showRate,
    // which rewrites Apply only when its text differs. This stops a textChanged loop and leaves
    // the text being typed alone.
    connect(Apply, &QLineEdit::textChanged, this, &ExpensesPage::ApplyIncChange);
    connect(&state_.taxRate, &TaxRate::changed, this, &ExpensesPage::showRate);
}

void ExpensesPage::linkLedgers(IncomePage& income)
{
    // Not owned; it stays null until this is called, and TaxnBtn1Click checks for that.
    income_ = &income;
}

void ExpensesPage::TotExpBtnClick()
{
    beginSum();
    ExpenseTotals::Recompute(state_.Expend, Totals);
    const ExpenseTotals::Texts t = Totals.FooterTexts();
    // These fourteen texts match TotalEdits: count, tax, summary, office, other, phone, F1 to F7,
    // total.
    showSum({t.count, t.tax, t.bank, t.office, t.other, t.phone, t.f[0], t.f[1], t.f[2], t.f[3], t.f[4],
             t.f[5], t.f[6], t.total});
}

void ExpensesPage::GraphExpBtnClick()
{
    TotExpBtnClick();
    // Uses the Totals just recomputed; the LabF captions name the seven amount slices.
    showGraph<TGraphForm>(QStringLiteral(" Graph of Totals"), GraphPoints::Expense(Totals, Texts(LabF)));
}

void ExpensesPage::GraphExpBtn2Click()
{
    TotExpBtnClick();
    showGraph<TGraphForm2>(QStringLiteral(" Expenses - Field Totals"),
                           GraphPoints::Expense(Totals, Texts(LabF)));
}

void ExpensesPage::TaxnBtn1Click()
{
    // Sums this page first, then the Income page, so both sets of totals reflect the rows each
    // grid holds now. Without a linked Income page, only the first sum runs.
    TotExpBtnClick();
    if (!income_)
        return;
    income_->TotIncBtnClick();
    // The selector and filter texts of both pages go into the breakdown, so it shows what each
    // total covered.
    const HeaderTexts spent = headerTexts(), earned = income_->headerTexts();
    TTaxnForm breakdown(state_, services_,
                        {.expenses = Totals,
                         .income = income_->Totals,
                         .expenseCaptions = Texts(LabF),
                         .incomeCaptions = Texts(income_->Spare),
                         .selection = {spent.selector, spent.filter, earned.selector, earned.filter}},
                        window());
    // exec blocks until the dialog closes; breakdown is local and is destroyed on return.
    breakdown.exec();
}

void ExpensesPage::GSTBtnClick()
{
    // The shared rate is read on each click, so the split always uses the current rate.
    allocate(*GSTBtn, [this](TaxAllocation& a) { a.Split(state_.taxRate.text()); });
}

void ExpensesPage::AddGSTBtnClick()
{
    allocate(*AddGSTBtn, [this](TaxAllocation& a) { a.Add(state_.taxRate.text()); });
}

void ExpensesPage::ExpCopyBtnClick()
{
    // Copy takes no rate.
    allocate(*ExpCopyBtn, [](TaxAllocation& a) { a.Copy(); });
}

void ExpensesPage::ApplyIncChange()
{
    // The shared rate then reaches the Income page's ApplyInc through its changed signal.
    state_.taxRate.set(Apply->text());
}

void ExpensesPage::showRate(const QString& rate)
{
    // The comparison ends the round trip started by ApplyIncChange.
    if (Apply->text() != rate)
        Apply->setText(rate);
}

void ExpensesPage::GSTApplyRate1Click()
{
    // The dialog starts from the current rate, and its answer becomes the shared rate, which both
    // pages then show.
    state_.taxRate.set(TaxAllocation::AskRate(services_.dlg(), state_.taxRate.text()));
}

void ExpensesPage::ExpendBeforeScroll(Dataset& dataset)
{
    // Checks the row against the expense amount columns and shows the expense warning through the
    // dialog service.
    SummaryCheck::CheckRowLeft(dataset, SummaryCheck::ExpenseColumns, SummaryCheck::ExpenseWarning,
                               services_.dlg());
}

void ExpensesPage::ShowSettings(const ProgramSettings& settings)
{
    // Setting Apply's text fires textChanged, so the settings' rate also becomes the shared rate.
    Apply->setText(settings.ApplyRate);
    ShowCaptions(settings);
}

void ExpensesPage::ShowCaptions(const ProgramSettings& s)
{
    // Maps E1 to E7 onto the seven LabF captions. The static_assert stops the build if LabF's size
    // changes without this list.
    const std::array captions{s.E1, s.E2, s.E3, s.E4, s.E5, s.E6, s.E7};
    static_assert(captions.size() == std::tuple_size_v<decltype(LabF)>);
    showColumnCaptions(LabF, captions, *ExpTaxLabel, s.TaxLabel);
}
