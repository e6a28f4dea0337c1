/*
 * Builds the Income page on the same LedgerPage frame as Expenses, with Income as its dataset. Its
 * differences from Expenses: a preset sort text, a hidden ClrZero button that blanks zero amounts,
 * and a footer that adds Balance and Tax Balance against the Expenses page's Totals. AppendRow
 * adds a filled-in row from outside the grid. The Taxation button hands over to the Expenses page.
 * ApplyInc follows the shared rate rather than setting it. The balances and Taxation use Expenses
 * only after linkLedgers.
 */
#include "records/ledgers/IncomePage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Services.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/SummaryCheck.h"
#include "records/ledgers/graphs/GraphPoints.h"
#include "records/ledgers/graphs/TGraphForm.h"
#include "records/ledgers/graphs/TGraphForm2.h"
#include "records/pagekit/BindClicks.h"
#include "records/pagekit/BusyLook.h"
#include "records/pagekit/RowValues.h"
#include "records/tagging/TagTools.h"
#include "shell/AppState.h"

namespace {

// Incom and Sourc are titled Income and Source, Bank shows as Summary and F5 as Capital.
const std::vector<GridColumns::Column> kColumns = {
    {"Tag", "", 36},      {"Bus", "", 50},       {"Code", "", 50},         {"Cat", "", 50},
    {"Ref", "", 50},      {"Date", "", 80},      {"Year", "", 45},         {"Period", "", 50},
    {"OrderNo", "", 70},  {"OrderDate", "", 80}, {"Incom", "Income", 140}, {"Sourc", "Source", 120},
    {"ABN", "", 90},      {"PaidBy", "", 60},    {"Bank", "Summary", 80},  {"Tax", "", 70},
    {"Interest", "", 70}, {"Sales", "", 70},     {"F1", "", 70},           {"F2", "", 70},
    {"F3", "", 70},       {"F4", "", 70},        {"F5", "Capital", 70},
};

// Date is sixth here (Tag, Bus, Code, Cat, Ref, Date), one later than on Expenses.
constexpr int kDateColumn = 5;

} // namespace

IncomePage::IncomePage(AppState& state, Services& services, QWidget* parent)
    : LedgerPage(state, services,
                 {.rows = state.Income,
                  .ledger = Ledger::Income,
                  .page = RecordPage::Income,
                  .name = "Income",
                  .sortField = state.IncomeSortField,
                  .dateColumn = kDateColumn,
                  .columns = kColumns},
                 {.page = "TabIncome",
                  .exit = "TabIncomeExit",
                  .headPanel = "IncHeadPanel",
                  .subHead = "IncSubHead",
                  .footer = "IncomeFooter",
                  .selector = "IncomeSel",
                  .filter = "IncomeFilter",
                  .sort = "IncomeCombo",
                  .allButton = "AllIncomeBtn",
                  .dateButton = "IncomeDateBtn",
                  .grid = "IncomeGrid",
                  .navigator = "IncNavigator",
                  .notes = "NoteInc",
                  .copyNotes = "IncomeCopyNotesBtn",
                  .tagAll = "TagIncomeBtn",
                  .clearTags = "ClrIncomeTagsBtn",
                  .swapTags = "SwapIncBtn"},
                 parent)
{
    IncHeadPanel = headPanel_;
    IncSubHead = subHead_;
    IncomeFooter = footer_;
    IncomeSel = selector_;
    IncomeFilter = filter_;
    IncomeCombo = sort_;
    // Gives the sort list this edit text, which Expenses leaves unset.
    IncomeCombo->setEditText("Date; Bus, Income; Source; Ref");
    AllIncomeBtn = allButton_;
    IncomeDateBtn = dateButton_;
    IncomeGrid = grid_;
    IncNavigator = navigator_;
    NoteInc = notes_;
    IncomeCopyNotesBtn = copyNotesButton_;

    IncDate = addField("IncDate", "Date", "Date");
    // The field names are Incom and Sourc, shown as Income and Source.
    IncIncom = addField("IncIncom", "Incom", "Income");
    IncSourc = addField("IncSourc", "Sourc", "Source");
    buildFooter();

    // Each scroll of Income runs the summary check on the row being left; the hook holds this
    // page's pointer.
    state_.Income.BeforeScroll = [this](Dataset& d) { IncomeBeforeScroll(d); };
    // No exit_ hook is made here; the highlight comes from showEvent instead.
    connectSelection(&IncomePage::IncomeSelChange, &IncomePage::AllIncomeBtnClick,
                     &IncomePage::IncomeDateBtnClick);
    addTagTools();
    TagIncomeBtn = tagAllButton_;
    ClrIncomeTagsBtn = clearTagsButton_;
    SwapIncBtn = swapButton_;
    addRecordTools({"RepeatIncBtn", "PlusInc", "IncToDiaryBtn",
                    "Send current Income record information to current diary date."},
                   LedgerTools::Income());
    RepeatIncBtn = repeatButton_;
    PlusInc = plusList_;
    IncToDiaryBtn = toDiaryButton_;
    // Created hidden inside the sub-head panel, but still bound below, so it runs ClrIncClick only
    // once made visible or clicked in code.
    ClrInc = new QPushButton(QStringLiteral("ClrZero"), IncSubHead);
    ClrInc->setObjectName("ClrInc");
    ClrInc->setVisible(false);
    connectPlusList(&IncomePage::PlusIncChange);
    const NotesTools::Buttons notes = addNotesTools("IncNoteSrchBtn", "IncNextNoteBtn", "ListIncBtn",
                                                    "Search all Record Notes for some text.");
    IncNoteSrchBtn = notes.search;
    IncNextNoteBtn = notes.next;
    ListIncBtn = notes.list;
    BindClicks(*this, {
                          {IncomeCopyNotesBtn, &IncomePage::IncomeCopyNotesBtnClick},
                          {TagIncomeBtn, &IncomePage::TagIncomeBtnClick},
                          {ClrIncomeTagsBtn, &IncomePage::ClrIncomeTagsBtnClick},
                          {SwapIncBtn, &IncomePage::SwapIncBtnClick},
                          {RepeatIncBtn, &IncomePage::RepeatIncBtnClick},
                          {IncToDiaryBtn, &IncomePage::IncToDiaryBtnClick},
                          {ClrInc, &IncomePage::ClrIncClick},
                          {IncNoteSrchBtn, &IncomePage::IncNoteSrchBtnClick},
                          {IncNextNoteBtn, &IncomePage::IncNextNoteBtnClick},
                          {ListIncBtn, &IncomePage::ListIncBtnClick},
                      });
}

void IncomePage::IncomeCopyNotesBtnClick()
{
    copyNotes();
}

void IncomePage::IncomeSelChange()
{
    runSelection();
    TotIncBtnClick();
}

void IncomePage::AllIncomeBtnClick()
{
    IncomeSel->setCurrentIndex(0);
    IncomeSelChange();
}

void IncomePage::TagIncomeBtnClick()
{
    tags_->TagAll();
    // After TagAll, the tag button's look is restored from the settings.
    BusyLook::Restore(*TagIncomeBtn, state_.settings);
}

void IncomePage::ClrIncomeTagsBtnClick()
{
    tags_->ClearTags(*ClrIncomeTagsBtn);
}

void IncomePage::SwapIncBtnClick()
{
    tags_->Swap(*SwapIncBtn);
}

void IncomePage::IncNoteSrchBtnClick()
{
    searchNotes(*IncNoteSrchBtn, true);
}

void IncomePage::IncNextNoteBtnClick()
{
    searchNotes(*IncNextNoteBtn, false);
}

void IncomePage::ListIncBtnClick()
{
    listGroups(*ListIncBtn, GroupListing::Income);
}

void IncomePage::IncomeDateBtnClick()
{
    // Looks for settings.IncDateStr; if none is found, all rows are shown.
    if (!findDate(state_.settings.IncDateStr))
        AllIncomeBtnClick();
}

void IncomePage::NoteIncDblClick()
{
    stampNotes();
}

void IncomePage::showEvent(QShowEvent* event)
{
    // The base handler runs first, then the column highlight, on every show.
    LedgerPage::showEvent(event);
    TabIncomeShow();
}

void IncomePage::TabIncomeShow()
{
    highlightColumn();
}

void IncomePage::RepeatIncBtnClick()
{
    repeatRow();
}

void IncomePage::PlusIncChange()
{
    replicateToDate();
}

void IncomePage::IncToDiaryBtnClick()
{
    sendToDiary();
}

void IncomePage::ClrIncClick()
{
    // Blanks zero values in every column that LedgerTools lists as income amounts.
    LedgerTools::BlankZeroAmounts(state_.Income, LedgerTools::Income().amounts);
}

void IncomePage::buildFooter()
{
    // Creates five captions for the spare amount columns, set later by ShowCaptions.
    addCaptions(Spare, "Spare");
    IncTaxLabel = addCaption("IncTaxLabel");
    ApplyInc = addRateEdit("ApplyInc", "Percentage Rate to use for Tax.", 6);
    // The count, tax, summary, total and both balances in the upper line;
    // the seven amount columns in the lower one.
    const FooterTotal totals[] = {
        {"NoInc", "Total Records", addCaption("NoIncLabel", "Records"), 0, 0},
        {"IncGST", "Total Tax paid to Tax Dept - EXCLUDED FROM TOTAL INCOME.", IncTaxLabel, 0, 1},
        {"BankInc", "Total of Summary field ( = Bank Statement)", addCaption("BankIncLabel", "Summary"), 0,
         2},
        {"InterestInc", "Total Interest", addCaption("InterestIncLabel", "Interest"), 1, 0},
        {"EdSales", "Total", addCaption("EdSalesLabel", "Sales"), 1, 1},
        {"SpareInc1", "Total", Spare[0], 1, 2},
        {"SpareInc2", "Total", Spare[1], 1, 3},
        {"SpareInc3", "Total", Spare[2], 1, 4},
        {"SpareInc4", "Total", Spare[3], 1, 5},
        {"SpareInc5", "Total", Spare[4], 1, 6},
        {"TotalInc", "Total Income (excluding Tax)", addCaption("TotalIncLabel", "Total Income"), 0, 3},
        {"Balance",
         "Total Income less Total Expenses (excluding Tax)  -  assumes identical filtering of Expense then "
         "Income Grids.",
         addCaption("BalanceLabel", "Balance"), 0, 4},
        {"GSTBal",
         "Total Tax paid on Expenses less Total Tax owed on Income  -  assumes identical filtering of "
         "Expense "
         "then Income Grids.",
         addCaption("GSTBalLabel", "Tax Balance"), 0, 5},
    };
    // TotalEdits follows this list's order: NoInc 0, IncGST 1, BankInc 2, InterestInc 3, EdSales
    // 4, SpareInc1 to 5 at 5 to 9, TotalInc 10, Balance 11, GSTBal 12.
    addTotals(TotalEdits, totals);
    // Taken by index, so Balance and GSTBal must stay 12th and 13th in the list above.
    Balance = TotalEdits[11];
    GSTBal = TotalEdits[12];
    TotIncBtn = addButton(Button::Sum, "TotIncBtn", &IncomePage::TotIncBtnClick);
    GraphIncBtn = addButton(Button::Pie, "GraphIncBtn", &IncomePage::GraphIncBtnClick);
    GraphIncBtn2 = addButton(Button::Bars, "GraphIncBtn2", &IncomePage::GraphIncBtn2Click);
    // Bound to this page's TaxnBtn1Click, which forwards to the Expenses page.
    TaxnBtn2 = addButton(Button::Taxation, "TaxnBtn2", &IncomePage::TaxnBtn1Click);
    SplitIncGSTBtn = addButton(Button::Split, "SplitIncGSTBtn", &IncomePage::SplitIncGSTBtnClick);
    AddIncGSTBtn = addButton(Button::Add, "AddIncGSTBtn", &IncomePage::AddIncGSTBtnClick);
    IncCopyBtn =
        addButton("IncCopyBtn", "Copy", "Copy : Sum income fields and write Summary (Bank Statement) field.",
                  6, &IncomePage::IncCopyBtnClick);
    WithHoldBtn = addButton("WithHoldBtn", "With-Held",
                            "WITHHELD : Where tax was withheld enter the Net amount received.", 7,
                            &IncomePage::WithHoldBtnClick);
    IncomeBtn = addReportButton("IncomeBtn", "Report", "Income Report - sorted as per Grid.", 8);
    IncGrpBtn =
        addReportButton("IncGrpBtn", "Grouped",
                        "Grouped Income Report - Use for Accounting - sorted by Accounting Order.", 9);
    // Each text change calls showRate with the shared rate, so any text that differs from it is
    // replaced.
    connect(ApplyInc, &QLineEdit::textChanged, this, &IncomePage::ApplyIncChange);
    connect(&state_.taxRate, &TaxRate::changed, this, &IncomePage::showRate);
}

void IncomePage::linkLedgers(ExpensesPage& expenses)
{
    // Not owned; it stays null until this is called.
    expenses_ = &expenses;
}

const ExpenseTotals& IncomePage::expenseTotals() const
{
    // Without a linked Expenses page, the balances are worked out against noExpenses_.
    return expenses_ ? expenses_->Totals : noExpenses_;
}

void IncomePage::TotIncBtnClick()
{
    // The balances use the Expenses Totals from that page's last Sum; the Expenses page is not
    // resummed here.
    beginSum();
    IncomeTotals::Recompute(state_.Income, Totals);
    const IncomeTotals::Texts t = Totals.FooterTexts(expenseTotals());
    // Thirteen texts, in the same order as TotalEdits.
    showSum({t.count, t.tax, t.bank, t.interest, t.sales, t.f[0], t.f[1], t.f[2], t.f[3], t.f[4], t.total,
             t.balance, t.gstBal});
    // Colours the text of an edit after showSum has written it; the colour comes from
    // BalanceColour of the value.
    auto paint = [](QLineEdit& edit, double value) {
        QPalette palette = edit.palette();
        palette.setColor(QPalette::Text, IncomeTotals::BalanceColour(value));
        edit.setPalette(palette);
    };
    paint(*Balance, Totals.Balance(expenseTotals()));
    paint(*GSTBal, Totals.GSTBal(expenseTotals()));
}

void IncomePage::GraphIncBtnClick()
{
    TotIncBtnClick();
    showGraph<TGraphForm>(QStringLiteral(" Income - Field Totals"),
                          GraphPoints::Income(Totals, Texts(Spare)));
}

void IncomePage::GraphIncBtn2Click()
{
    TotIncBtnClick();
    showGraph<TGraphForm2>(QStringLiteral(" Income - Field Totals"),
                           GraphPoints::Income(Totals, Texts(Spare)));
}

void IncomePage::TaxnBtn1Click()
{
    // Only with a linked Expenses page, whose handler sums both pages and opens the breakdown.
    if (expenses_)
        expenses_->TaxnBtn1Click();
}

void IncomePage::SplitIncGSTBtnClick()
{
    allocate(*SplitIncGSTBtn, [this](TaxAllocation& a) { a.Split(state_.taxRate.text()); });
}

void IncomePage::AddIncGSTBtnClick()
{
    allocate(*AddIncGSTBtn, [this](TaxAllocation& a) { a.Add(state_.taxRate.text()); });
}

void IncomePage::IncCopyBtnClick()
{
    allocate(*IncCopyBtn, [](TaxAllocation& a) { a.Copy(); });
}

void IncomePage::WithHoldBtnClick()
{
    // Reads the shared rate on each click.
    allocate(*WithHoldBtn, [this](TaxAllocation& a) { a.WithHeld(state_.taxRate.text()); });
    // This button never keeps a busy look: it always ends in the colour scheme.
    BusyLook::Restore(*WithHoldBtn, state_.settings);
}

void IncomePage::ApplyIncChange()
{
    showRate(state_.taxRate.text());
}

void IncomePage::showRate(const QString& rate)
{
    if (ApplyInc->text() != rate)
        ApplyInc->setText(rate);
}

void IncomePage::AppendRow(const QVariantMap& values, const std::function<void()>& beforePost)
{
    Dataset& income = state_.Income;
    // Opens Income if it is closed, so a row can be appended even before the page has been used.
    if (!income.active())
        income.open();
    income.Append();
    RowValues::Fill(income, values);
    // beforePost runs while the new row is still unposted, so anything it writes goes into the
    // same post.
    if (beforePost)
        beforePost();
    income.Post();
    // Stamps the period only after the row is posted; the grid then takes focus.
    stamper_.StampPeriod();
    IncomeGrid->setFocus();
}

void IncomePage::IncomeBeforeScroll(Dataset& dataset)
{
    // Checks the row against the income amount columns and shows the income warning.
    SummaryCheck::CheckRowLeft(dataset, SummaryCheck::IncomeColumns, SummaryCheck::IncomeWarning,
                               services_.dlg());
}

void IncomePage::ShowSettings(const ProgramSettings& settings)
{
    ApplyInc->setText(settings.ApplyRate);
    ShowCaptions(settings);
}

void IncomePage::ShowCaptions(const ProgramSettings& s)
{
    // Maps I1 to I5 onto the five Spare captions. The static_assert stops the build if Spare's
    // size changes without this list.
    const std::array captions{s.I1, s.I2, s.I3, s.I4, s.I5};
    static_assert(captions.size() == std::tuple_size_v<decltype(Spare)>);
    showColumnCaptions(Spare, captions, *IncTaxLabel, s.TaxLabel);
}
