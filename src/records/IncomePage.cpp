/*
 * Builds the income ledger page over query Income, laid out and wired like the Expenses page:
 * header selection through a SelectionRunner, grid and bound edits, and a footer of captions,
 * rate, totals and buttons. Its totals also need the Expenses page's last sums for the Balance and
 * GSTBal edits, whose text colour IncomeTotals picks from their sign. Once linkLedgers has run,
 * the rate comes from the Expenses page's Apply and both "Taxation" and rate edits go through that
 * page. Allocations, including With-Held, rewrite rows through TaxAllocation, then stamp the
 * period and mark the totals stale.
 */
#include "records/IncomePage.h"

#include "records/SelectionMaps.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/DateTimeText.h"
#include "common/Dialogs.h"
#include "common/Services.h"
#include "platform/ui/db/DBEdit.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/db/DBNavigator.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/BusyLook.h"
#include "records/ExpensesPage.h"
#include "records/GraphPoints.h"
#include "records/GridColumns.h"
#include "records/PageHeader.h"
#include "records/PeriodStamper.h"
#include "records/RecordSelection.h"
#include "records/SelectionRunner.h"
#include "records/SummaryCheck.h"
#include "records/TGraphForm.h"
#include "records/TGraphForm2.h"
#include "records/TaxAllocation.h"
#include "shell/AppState.h"
#include "shell/NamedControl.h"
#include "shell/SettingsTargets.h"

namespace {

// Field name, title and width per column; "Incom", "Sourc", "Bank" and "F5" show other titles.
// Moving "Date" from index 5 requires changing kDateColumn.
const std::vector<GridColumns::Column> kColumns = {
    {"Tag", "", 36},      {"Bus", "", 50},       {"Code", "", 50},         {"Cat", "", 50},
    {"Ref", "", 50},      {"Date", "", 80},      {"Year", "", 45},         {"Period", "", 50},
    {"OrderNo", "", 70},  {"OrderDate", "", 80}, {"Incom", "Income", 140}, {"Sourc", "Source", 120},
    {"ABN", "", 90},      {"PaidBy", "", 60},    {"Bank", "Summary", 80},  {"Tax", "", 70},
    {"Interest", "", 70}, {"Sales", "", 70},     {"F1", "", 70},           {"F2", "", 70},
    {"F3", "", 70},       {"F4", "", 70},        {"F5", "Capital", 70},
};

// One hint per total edit, in IncomeTotals::FooterEdits() order; buildButtons reads it by the same
// index, so both lists must keep the same length and order.
const char* const kTotalHints[] = {
    "Total Records",
    "Total Tax paid to Tax Dept - EXCLUDED FROM TOTAL INCOME.",
    "Total of Summary field ( = Bank Statement)",
    "Total Interest",
    "Total",
    "Total",
    "Total",
    "Total",
    "Total",
    "Total",
    "Total Income (excluding Tax)",
    "Total Income less Total Expenses (excluding Tax)  -  assumes identical filtering of Expense then Income "
    "Grids.",
    "Total Tax paid on Expenses less Total Tax owed on Income  -  assumes identical filtering of Expense "
    "then "
    "Income Grids.",
};

// Index of "Date" in kColumns (Tag 0, Bus 1, Code 2, Cat 3, Ref 4, Date 5).
constexpr int kDateColumn = 5;

} // namespace

IncomePage::IncomePage(AppState& state, Services& services, QWidget* parent)
    : QWidget(parent), state_(state), services_(services)
{
    Named(this, "TabIncome");
    IncHeadPanel = Named(new GradientPanel(this), "IncHeadPanel");
    IncHeadPanel->setMinimumHeight(28);
    IncSubHead = Named(new GradientPanel(this), "IncSubHead");
    IncomeFooter = Named(new GradientPanel(this), "IncomeFooter");

    IncomeSel = PageHeader::FieldSelector(IncSubHead, "IncomeSel", SelectorTexts(RecordPage::Income));
    IncomeFilter = PageHeader::FilterEdit(IncSubHead, "IncomeFilter");
    IncomeCombo = PageHeader::SortList(IncSubHead, "IncomeCombo", SortTexts(RecordPage::Income));
    // Puts a starting text in the sort list's edit field.
    IncomeCombo->setEditText("Date; Bus, Income; Source; Ref");
    AllIncomeBtn = PageHeader::AllButton(IncSubHead, "AllIncomeBtn");
    IncomeDateBtn = PageHeader::DateButton(IncSubHead, "IncomeDateBtn");
    PageHeader::Arrange(IncSubHead, {IncomeSel, IncomeFilter, IncomeCombo, AllIncomeBtn, IncomeDateBtn});

    IncomeGrid = Named(new DBGrid(this), "IncomeGrid");
    GridColumns::Add(*IncomeGrid, kColumns);
    IncomeGrid->setDataset(&state_.Income);
    IncNavigator = Named(new DBNavigator(services_.dlg(), this), "IncNavigator");
    IncNavigator->setDataset(&state_.Income);

    NoteInc = Named(new DBMemo(this), "NoteInc");
    NoteInc->setDataset(&state_.Income);
    NoteInc->setFieldName("Notes");
    // Each DBEdit made here shows one field of the current Income row.
    auto bound = [this](const char* name, const char* field) {
        auto* edit = Named(new DBEdit(this), name);
        edit->setDataset(&state_.Income);
        edit->setFieldName(QString::fromLatin1(field));
        return edit;
    };
    IncDate = bound("IncDate", "Date");
    IncIncom = bound("IncIncom", "Incom");
    IncSourc = bound("IncSourc", "Sourc");

    // Footer row 0 holds the Spare captions from column 0, IncTaxLabel in column 5 and "Rate %" in
    // column 6, with ApplyInc under it in row 1.
    auto* footer = new QGridLayout(IncomeFooter);
    for (std::size_t i = 0; i < Spare.size(); ++i) {
        Spare[i] = new QLabel(IncomeFooter);
        Spare[i]->setObjectName(QString("Spare%1").arg(i + 1));
        footer->addWidget(Spare[i], 0, int(i));
    }
    IncTaxLabel = Named(new QLabel(IncomeFooter), "IncTaxLabel");
    footer->addWidget(IncTaxLabel, 0, 5);
    ApplyInc = Named(new QLineEdit(IncomeFooter), "ApplyInc", "Percentage Rate to use for Tax.");
    ApplyInc->setMaximumWidth(60);
    footer->addWidget(new QLabel("Rate %", IncomeFooter), 0, 6);
    footer->addWidget(ApplyInc, 1, 6);
    buildButtons(*footer);

    auto* fields = new QFormLayout;
    fields->addRow("Date", IncDate);
    fields->addRow("Income", IncIncom);
    fields->addRow("Source", IncSourc);
    auto* side = new QVBoxLayout;
    side->addLayout(fields);
    side->addWidget(NoteInc, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(IncomeGrid, 4);
    body->addLayout(side, 1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(IncHeadPanel);
    page->addWidget(IncSubHead);
    page->addWidget(IncNavigator);
    page->addLayout(body, 1);
    page->addWidget(IncomeFooter);

    // Income calls this before it leaves a row; the destructor clears it again.
    state_.Income.BeforeScroll = [this](Dataset& d) { IncomeBeforeScroll(d); };

    selection_ = std::make_unique<SelectionRunner>(RecordPage::Income, state_.Income, state_.SelField,
                                                   SelectionRunner::Controls{*IncomeSel, *IncomeFilter,
                                                                             *IncomeCombo, *IncomeGrid});
    selection_->connectTo(this, &IncomePage::IncomeSelChange);
    connect(AllIncomeBtn, &ShapeButton::clicked, this, &IncomePage::AllIncomeBtnClick);
    connect(IncomeDateBtn, &ShapeButton::clicked, this, &IncomePage::IncomeDateBtnClick);
}

// The sort field is cleared after the new selection has run, and the totals are re-summed for the
// rows now held.
void IncomePage::IncomeSelChange()
{
    selection_->run();
    state_.IncomeSortField.clear();
    TotIncBtnClick();
}

// The direct call runs the selection even when index 0 was already chosen and no change signal
// fires.
void IncomePage::AllIncomeBtnClick()
{
    IncomeSel->setCurrentIndex(0);
    IncomeSelChange();
}

// offered refers into the settings, so the typed date, in DateToStr form, is offered next time. A
// date with no rows brings an error message and then all rows.
void IncomePage::IncomeDateBtnClick()
{
    QString& offered = state_.settings.IncDateStr;
    const QDate date =
        StrToDate(services_.dlg().InputBox("Search for a Specific Date", "Enter DATE dd/mm/yyyy", offered));
    offered = DateToStr(date);
    if (!selection_->oneDate(date)) {
        services_.dlg().MessageDlg(RecordSelection::DateNotFound, MsgType::Error, mbOK);
        AllIncomeBtnClick();
    }
}

// Seven edits per row from row 2, e.g. i = 8 goes to row 3, column 1. The eight buttons take row
// 4, columns 0 to 7.
void IncomePage::buildButtons(QGridLayout& footer)
{
    const QStringList names = IncomeTotals::FooterEdits();
    for (int i = 0; i < names.size(); ++i) {
        auto* edit = new QLineEdit(IncomeFooter);
        edit->setObjectName(names[i]);
        edit->setToolTip(QString::fromLatin1(kTotalHints[i]));
        edit->setReadOnly(true);
        footer.addWidget(edit, 2 + i / 7, i % 7);
        TotalEdits[std::size_t(i)] = edit;
    }
    auto button = [this, &footer](const char* name, const char* caption, const char* hint, int column,
                                  void (IncomePage::*handler)()) {
        auto* b = Named(new ShapeButton(IncomeFooter), name, QString::fromLatin1(hint));
        b->setText(QString::fromLatin1(caption));
        footer.addWidget(b, 4, column);
        connect(b, &ShapeButton::clicked, this, handler);
        return b;
    };
    TotIncBtn =
        button("TotIncBtn", "Sum", "Click if Red to recalculate Totals.", 0, &IncomePage::TotIncBtnClick);
    GraphIncBtn = button("GraphIncBtn", "Pie", "View / Print Graph", 1, &IncomePage::GraphIncBtnClick);
    GraphIncBtn2 = button("GraphIncBtn2", "Bars", "View / Print Graph", 2, &IncomePage::GraphIncBtn2Click);
    // Handled by TaxnBtn1Click, which passes the click on to the Expenses page.
    TaxnBtn2 =
        button("TaxnBtn2", "Taxation", "Filter Expenses and Income before clicking to show tax Breakdown.", 3,
               &IncomePage::TaxnBtn1Click);
    SplitIncGSTBtn = button("SplitIncGSTBtn", "Split ",
                            "For field entries which include Tax,  click to dissect out Tax and Re-calculate "
                            "complete current record.",
                            4, &IncomePage::SplitIncGSTBtnClick);
    AddIncGSTBtn =
        button("AddIncGSTBtn", "Add",
               "Records requiring tax to be added, - Adds total Tax for sum of all fields in record and "
               "writes Summary (Bank S/M) and Tax fields.",
               5, &IncomePage::AddIncGSTBtnClick);
    IncCopyBtn =
        button("IncCopyBtn", "Copy", "Copy : Sum income fields and write Summary (Bank Statement) field.", 6,
               &IncomePage::IncCopyBtnClick);
    WithHoldBtn =
        button("WithHoldBtn", "With-Held", "WITHHELD : Where tax was withheld enter the Net amount received.",
               7, &IncomePage::WithHoldBtnClick);
    // From here on, each change of ApplyInc's text passes to ApplyIncChange.
    connect(ApplyInc, &QLineEdit::textChanged, this, &IncomePage::ApplyIncChange);
}

// Until this runs, expenses_ and stamper_ are null: the footer uses empty expense totals, the rate
// comes from ApplyInc and the period is not stamped.
void IncomePage::linkLedgers(QTabWidget& pageControl, ExpensesPage& expenses)
{
    expenses_ = &expenses;
    stamper_ = std::make_unique<PeriodStamper>(state_, services_.dlg(), pageControl, expenses, *this);
}

// The Expenses page's totals as last summed there; nothing here re-sums them, so Balance and
// GSTBal follow the expense rows of the last expense Sum. noExpenses_ stands in when the pages are
// not linked.
const ExpenseTotals& IncomePage::expenseTotals() const
{
    return expenses_ ? expenses_->Totals : noExpenses_;
}

void IncomePage::TotIncBtnClick()
{
    for (QLineEdit* edit : TotalEdits)
        edit->clear();
    // Red until the walk finishes: totals that failed half-way are never shown as fresh.
    TotIncBtn->setFontColor(Qt::red);
    IncomeTotals::Recompute(state_.Income, Totals);
    TotIncBtn->setFontColor(Qt::white);
    // Names come from IncomeTotals::FooterEdits, the same list buildButtons named the edits from,
    // so each lookup finds its edit.
    for (const auto& [name, text] : Totals.FooterTexts(expenseTotals()))
        IncomeFooter->findChild<QLineEdit*>(name)->setText(text);
    // The colour comes from IncomeTotals::BalanceColour of the value, set as the edit's text
    // colour in its palette.
    auto paint = [this](const char* name, double value) {
        auto* edit = IncomeFooter->findChild<QLineEdit*>(QString::fromLatin1(name));
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Text, IncomeTotals::BalanceColour(value));
        edit->setPalette(palette);
    };
    paint("Balance", Totals.Balance(expenseTotals()));
    paint("GSTBal", Totals.GSTBal(expenseTotals()));
}

// The texts of the Spare captions, in order, which the graphs use as labels.
QStringList IncomePage::captions() const
{
    QStringList texts;
    for (const QLabel* label : Spare)
        texts << label->text();
    return texts;
}

// Sums first, so the pie shows the rows currently selected; the dialog is modal.
void IncomePage::GraphIncBtnClick()
{
    TotIncBtnClick();
    TGraphForm graph(window(), QStringLiteral(" Income - Field Totals"),
                     GraphPoints::Title("Income", IncomeSel->currentText(), IncomeFilter->text()),
                     GraphPoints::Income(Totals, captions()));
    graph.exec();
}

// Same steps as the pie, drawn as bars by TGraphForm2.
void IncomePage::GraphIncBtn2Click()
{
    TotIncBtnClick();
    TGraphForm2 graph(window(), QStringLiteral(" Income - Field Totals"),
                      GraphPoints::Title("Income", IncomeSel->currentText(), IncomeFilter->text()),
                      GraphPoints::Income(Totals, captions()));
    graph.exec();
}

// ExpensesPage::TaxnBtn1Click sums the expenses and then this page; unlinked, the click does
// nothing.
void IncomePage::TaxnBtn1Click()
{
    if (expenses_)
        expenses_->TaxnBtn1Click();
}

// Once linked, the Expenses page's Apply gives the rate used by Split, Add and With-Held here.
QString IncomePage::rate() const
{
    return expenses_ ? expenses_->Apply->text() : ApplyInc->text();
}

// Busy look, then the allocation on the current Income row, told whether the selected grid column
// is Date (index 5). After the action the period is stamped when linked, the grid goes back to
// column 0 with focus, and Sum turns red because the rows have changed.
template <class Allocate> void IncomePage::allocate(ShapeButton& button, Allocate action)
{
    BusyLook::Toggle(button, state_.settings);
    TaxAllocation allocation(state_.Income, Ledger::Income, services_.dlg(),
                             IncomeGrid->selectedIndex() == kDateColumn, services_.today());
    action(allocation);
    if (stamper_)
        stamper_->StampPeriod();
    IncomeGrid->setSelectedIndex(0);
    IncomeGrid->setFocus();
    TotIncBtn->setFontColor(Qt::red);
}

void IncomePage::SplitIncGSTBtnClick()
{
    allocate(*SplitIncGSTBtn, [this](TaxAllocation& a) { a.Split(rate()); });
}

void IncomePage::AddIncGSTBtnClick()
{
    allocate(*AddIncGSTBtn, [this](TaxAllocation& a) { a.Add(rate()); });
}

void IncomePage::IncCopyBtnClick()
{
    allocate(*IncCopyBtn, [](TaxAllocation& a) { a.Copy(); });
}

// WithHeld takes the rate from rate(), read when the lambda runs.
void IncomePage::WithHoldBtnClick()
{
    allocate(*WithHoldBtn, [this](TaxAllocation& a) { a.WithHeld(rate()); });
    // This button never keeps a busy look: it always ends in the colour scheme.
    BusyLook::Restore(*WithHoldBtn, state_.settings);
}

// The Expenses page's handler stores its Apply text as the rate and sets ApplyInc from Apply when
// they differ; unlinked, nothing happens.
void IncomePage::ApplyIncChange()
{
    if (expenses_)
        expenses_->ApplyIncChange();
}

IncomePage::~IncomePage()
{
    // The query outlives the page; its check must not call into a page that is gone.
    state_.Income.BeforeScroll = nullptr;
}

// Checks the income columns of the row being left and warns through the dialog service.
void IncomePage::IncomeBeforeScroll(Dataset& dataset)
{
    SummaryCheck::CheckRowLeft(dataset, SummaryCheck::IncomeColumns, SummaryCheck::IncomeWarning,
                               services_.dlg());
}

// The Spare caption pointers are copied into targets; the labels stay owned by the footer.
void IncomePage::addSettingsTargets(SettingsTargets& targets)
{
    targets.ApplyInc = ApplyInc;
    targets.Spare = Spare;
    targets.IncTaxLabel = IncTaxLabel;
    targets.IncomeGridTitle = GridColumns::TitleAt(*IncomeGrid);
}
