/*
 * Builds the expense ledger page over query Expend. The header's selector, filter and sort list
 * drive a SelectionRunner. The body holds a grid and navigator, bound edits and a notes memo. The
 * footer holds captions, the tax rate, read-only totals and action buttons. Changing the selection
 * re-runs it and re-sums the footer through ExpenseTotals, while the allocation buttons rewrite
 * rows through TaxAllocation, stamp the period and turn the Sum caption red to mark the totals
 * stale. Steps that reach the Income page are skipped until linkLedgers has been called.
 */
#include "records/ExpensesPage.h"

#include "records/SelectionMaps.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/Dialogs.h"
#include "common/Services.h"
#include "platform/ui/db/DBEdit.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/db/DBNavigator.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "common/DateTimeText.h"
#include "records/BusyLook.h"
#include "records/GraphPoints.h"
#include "records/GridColumns.h"
#include "records/IncomePage.h"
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

// Each entry gives a field name, a title (empty where the title is left to GridColumns) and a
// width. The order fixes the column indexes, so kDateColumn must follow any move of "Date".
const std::vector<GridColumns::Column> kColumns = {
    {"Tag", "", 30},      {"Bus", "", 50},         {"Code", "", 50}, {"Cat", "", 50},    {"Date", "", 80},
    {"Expense", "", 160}, {"Supplier", "", 120},   {"Year", "", 45}, {"Period", "", 50}, {"Invoice", "", 70},
    {"PaidBy", "", 60},   {"Bank", "Summary", 80}, {"Tax", "", 70},  {"Office", "", 70}, {"Other", "", 70},
    {"Phone", "", 70},    {"F1", "", 70},          {"F2", "", 70},   {"F3", "", 70},     {"F4", "", 70},
    {"F5", "", 70},       {"F6", "", 70},          {"F7", "", 70},   {"Ref", "", 50},
};

// One hint per footer total, in ExpenseTotals::FooterEdits() order; buildButtons indexes this by
// the same position, so both lists must keep the same length and order.
const char* const kTotalHints[] = {
    "Total Records",
    "Total Tax Expense paid to Tax Dept - EXCLUDED FROM TOTAL EXPENSE.",
    "Total of Summary field ( = Bank Statement)",
    "Total Office Expense",
    "Total Other Expense",
    "Total Phone Expense",
    "Total",
    "Total",
    "Total",
    "Total",
    "Total",
    "Total",
    "Total",
    "Total Expense (Excluding Tax)",
};

// Index of "Date" in kColumns (Tag 0, Bus 1, Code 2, Cat 3, Date 4).
constexpr int kDateColumn = 4;

} // namespace

ExpensesPage::ExpensesPage(AppState& state, Services& services, QWidget* parent)
    : QWidget(parent), state_(state), services_(services)
{
    Named(this, "TabExpenses");
    ExpHeadPanel = Named(new GradientPanel(this), "ExpHeadPanel");
    ExpHeadPanel->setMinimumHeight(28);
    ExpSubHead = Named(new GradientPanel(this), "ExpSubHead");
    ExpendFooter = Named(new GradientPanel(this), "ExpendFooter");

    // The header widgets are made by PageHeader and laid out in the order given to Arrange.
    ExpendSel = PageHeader::FieldSelector(ExpSubHead, "ExpendSel", SelectorTexts(RecordPage::Expenses));
    ExpendFilter = PageHeader::FilterEdit(ExpSubHead, "ExpendFilter");
    ExpendCombo = PageHeader::SortList(ExpSubHead, "ExpendCombo", SortTexts(RecordPage::Expenses));
    AllExpensesBtn = PageHeader::AllButton(ExpSubHead, "AllExpensesBtn");
    ExpDateBtn = PageHeader::DateButton(ExpSubHead, "ExpDateBtn");
    PageHeader::Arrange(ExpSubHead, {ExpendSel, ExpendFilter, ExpendCombo, AllExpensesBtn, ExpDateBtn});

    // Grid and navigator share the same query, so moving in either moves the other.
    ExpendGrid = Named(new DBGrid(this), "ExpendGrid");
    GridColumns::Add(*ExpendGrid, kColumns);
    ExpendGrid->setDataset(&state_.Expend);
    ExpNavigator = Named(new DBNavigator(services_.dlg(), this), "ExpNavigator");
    ExpNavigator->setDataset(&state_.Expend);

    NoteExp = Named(new DBMemo(this), "NoteExp");
    NoteExp->setDataset(&state_.Expend);
    NoteExp->setFieldName("Notes");
    // Each DBEdit made here shows one field of the current Expend row.
    auto bound = [this](const char* name, const char* field) {
        auto* edit = Named(new DBEdit(this), name);
        edit->setDataset(&state_.Expend);
        edit->setFieldName(QString::fromLatin1(field));
        return edit;
    };
    ExpDate = bound("ExpDate", "Date");
    ExpInvoice = bound("ExpInvoice", "Invoice");
    ExpExpense = bound("ExpExpense", "Expense");
    ExpSupplier = bound("ExpSupplier", "Supplier");

    // Footer row 0 holds the seven LabF captions in columns 0 to 6, ExpTaxLabel in column 7 and
    // the "Rate %" label in column 8, with Apply under it in row 1. buildButtons fills rows 2 to
    // 4.
    auto* footer = new QGridLayout(ExpendFooter);
    for (std::size_t i = 0; i < LabF.size(); ++i) {
        LabF[i] = new QLabel(ExpendFooter);
        LabF[i]->setObjectName(QString("LabF%1").arg(i + 1));
        footer->addWidget(LabF[i], 0, int(i));
    }
    ExpTaxLabel = Named(new QLabel(ExpendFooter), "ExpTaxLabel");
    footer->addWidget(ExpTaxLabel, 0, 7);
    Apply = Named(new QLineEdit(ExpendFooter), "Apply", "Percentage Rate to use for GST.");
    Apply->setMaximumWidth(60);
    footer->addWidget(new QLabel("Rate %", ExpendFooter), 0, 8);
    footer->addWidget(Apply, 1, 8);
    buildButtons(*footer);

    auto* fields = new QFormLayout;
    fields->addRow("Date", ExpDate);
    fields->addRow("Invoice", ExpInvoice);
    fields->addRow("Expense", ExpExpense);
    fields->addRow("Supplier", ExpSupplier);
    auto* side = new QVBoxLayout;
    side->addLayout(fields);
    side->addWidget(NoteExp, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(ExpendGrid, 4);
    body->addLayout(side, 1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(ExpHeadPanel);
    page->addWidget(ExpSubHead);
    page->addWidget(ExpNavigator);
    page->addLayout(body, 1);
    page->addWidget(ExpendFooter);

    // Expend calls this before it leaves a row, so the summary check sees the row being left.
    state_.Expend.BeforeScroll = [this](Dataset& d) { ExpendBeforeScroll(d); };

    // The runner gets the header controls and the grid, and calls ExpendSelChange when the
    // selection changes.
    selection_ = std::make_unique<SelectionRunner>(RecordPage::Expenses, state_.Expend, state_.SelField,
                                                   SelectionRunner::Controls{*ExpendSel, *ExpendFilter,
                                                                             *ExpendCombo, *ExpendGrid});
    selection_->connectTo(this, &ExpensesPage::ExpendSelChange);
    connect(AllExpensesBtn, &ShapeButton::clicked, this, &ExpensesPage::AllExpensesBtnClick);
    connect(ExpDateBtn, &ShapeButton::clicked, this, &ExpensesPage::ExpDateBtnClick);
}

// The sort field is cleared after the new selection has run, and the footer is re-summed so that
// it matches the rows now held.
void ExpensesPage::ExpendSelChange()
{
    selection_->run();
    state_.ExpendSortField.clear();
    TotExpBtnClick();
}

void ExpensesPage::AllExpensesBtnClick()
{
    // The direct call below runs the selection even when index 0 was already chosen and the combo
    // box emits no change.
    ExpendSel->setCurrentIndex(0);
    ExpendSelChange();
}

// offered refers into the settings, so the date just typed is offered again next time, written
// back in DateToStr form before the search. A date with no rows brings an error message and then
// all rows again.
void ExpensesPage::ExpDateBtnClick()
{
    QString& offered = state_.settings.ExpDateStr;
    const QDate date =
        StrToDate(services_.dlg().InputBox("Search for a Specific Date", "Enter DATE dd/mm/yyyy", offered));
    offered = DateToStr(date);
    if (!selection_->oneDate(date)) {
        services_.dlg().MessageDlg(RecordSelection::DateNotFound, MsgType::Error, mbOK);
        AllExpensesBtnClick();
    }
}

// The edits fill seven columns per row: the 14 names give rows 2 and 3, e.g. i = 9 lands in row 3,
// column 2. The buttons then take row 4, columns 0 to 6.
void ExpensesPage::buildButtons(QGridLayout& footer)
{
    const QStringList names = ExpenseTotals::FooterEdits();
    for (int i = 0; i < names.size(); ++i) {
        auto* edit = new QLineEdit(ExpendFooter);
        edit->setObjectName(names[i]);
        edit->setToolTip(QString::fromLatin1(kTotalHints[i]));
        edit->setReadOnly(true);
        footer.addWidget(edit, 2 + i / 7, i % 7);
        TotalEdits[std::size_t(i)] = edit;
    }
    // Each button gets an object name, a hint, a caption, a cell in footer row 4 and a click
    // handler.
    auto button = [this, &footer](const char* name, const char* caption, const char* hint, int column,
                                  void (ExpensesPage::*handler)()) {
        auto* b = Named(new ShapeButton(ExpendFooter), name, QString::fromLatin1(hint));
        b->setText(QString::fromLatin1(caption));
        footer.addWidget(b, 4, column);
        connect(b, &ShapeButton::clicked, this, handler);
        return b;
    };
    TotExpBtn =
        button("TotExpBtn", "Sum", "Click if Red to recalculate Totals.", 0, &ExpensesPage::TotExpBtnClick);
    GraphExpBtn = button("GraphExpBtn", "Pie", "View / Print Graph", 1, &ExpensesPage::GraphExpBtnClick);
    GraphExpBtn2 = button("GraphExpBtn2", "Bars", "View / Print Graph", 2, &ExpensesPage::GraphExpBtn2Click);
    TaxnBtn1 =
        button("TaxnBtn1", "Taxation", "Filter Expenses and Income before clicking to show tax Breakdown.", 3,
               &ExpensesPage::TaxnBtn1Click);
    GSTBtn =
        button("GSTBtn", "Split ",
               "For field entries which include Tax,  click to dissect out Tax and Re-calculate complete "
               "current record.",
               4, &ExpensesPage::GSTBtnClick);
    AddGSTBtn =
        button("AddGSTBtn", "Add",
               "Records requiring tax to be added, - Adds total Tax for sum of all fields in record and "
               "writes Summary (Bank S/M) and Tax fields.",
               5, &ExpensesPage::AddGSTBtnClick);
    ExpCopyBtn =
        button("ExpCopyBtn", "Copy", "Copy : Sum expense fields and write Summary (Bank Statement) field.", 6,
               &ExpensesPage::ExpCopyBtnClick);
    // Connected only after Apply exists and the buttons are built, so every edit of the rate
    // passes through ApplyIncChange.
    connect(Apply, &QLineEdit::textChanged, this, &ExpensesPage::ApplyIncChange);
}

// Until this is called, stamper_ and income_ are null, so allocations skip the period stamp,
// "Taxation" sums only expenses and the rate is not mirrored.
void ExpensesPage::linkLedgers(QTabWidget& pageControl, IncomePage& income)
{
    income_ = &income;
    stamper_ = std::make_unique<PeriodStamper>(state_, services_.dlg(), pageControl, *this, income);
}

void ExpensesPage::TotExpBtnClick()
{
    for (QLineEdit* edit : TotalEdits)
        edit->clear();
    // Red until the walk finishes: totals that failed half-way are never shown as fresh.
    TotExpBtn->setFontColor(Qt::red);
    ExpenseTotals::Recompute(state_.Expend, Totals);
    TotExpBtn->setFontColor(Qt::white);
    // Each name here was given to an edit in buildButtons from the same FooterEdits list, so each
    // lookup finds its edit.
    for (const auto& [name, text] : Totals.FooterTexts())
        ExpendFooter->findChild<QLineEdit*>(name)->setText(text);
}

// The texts of the seven LabF captions, in order, which the graphs use as their labels.
QStringList ExpensesPage::captions() const
{
    QStringList texts;
    for (const QLabel* label : LabF)
        texts << label->text();
    return texts;
}

// Sums first so the pie shows the rows currently selected; the dialog is modal and is destroyed on
// return.
void ExpensesPage::GraphExpBtnClick()
{
    TotExpBtnClick();
    TGraphForm graph(window(), QStringLiteral(" Graph of Totals"),
                     GraphPoints::Title("Expense", ExpendSel->currentText(), ExpendFilter->text()),
                     GraphPoints::Expense(Totals, captions()));
    graph.exec();
}

// Same steps as the pie, drawn as bars by TGraphForm2.
void ExpensesPage::GraphExpBtn2Click()
{
    TotExpBtnClick();
    TGraphForm2 graph(window(), QStringLiteral(" Expenses - Field Totals"),
                      GraphPoints::Title("Expense", ExpendSel->currentText(), ExpendFilter->text()),
                      GraphPoints::Expense(Totals, captions()));
    graph.exec();
}

// Sums this page, then the Income page if linked, before the message.
void ExpensesPage::TaxnBtn1Click()
{
    TotExpBtnClick();
    if (income_)
        income_->TotIncBtnClick();
    services_.dlg().MessageDlg(QStringLiteral("The taxation breakdown is not available yet."),
                               MsgType::Information, mbOK);
}

// The button gets its busy look, then the allocation works on the current Expend row. Its fourth
// argument is whether the grid's selected column is Date (index 4). After the action the period is
// stamped if the pages are linked, the grid goes back to its first column with focus, and Sum
// turns red because the rows have changed since the last sum.
template <class Allocate> void ExpensesPage::allocate(ShapeButton& button, Allocate action)
{
    BusyLook::Toggle(button, state_.settings);
    TaxAllocation allocation(state_.Expend, Ledger::Expense, services_.dlg(),
                             ExpendGrid->selectedIndex() == kDateColumn, services_.today());
    action(allocation);
    if (stamper_)
        stamper_->StampPeriod();
    ExpendGrid->setSelectedIndex(0);
    ExpendGrid->setFocus();
    TotExpBtn->setFontColor(Qt::red);
}

// Split takes the rate as Apply's text when clicked.
void ExpensesPage::GSTBtnClick()
{
    allocate(*GSTBtn, [this](TaxAllocation& a) { a.Split(Apply->text()); });
}

void ExpensesPage::AddGSTBtnClick()
{
    allocate(*AddGSTBtn, [this](TaxAllocation& a) { a.Add(Apply->text()); });
}

// Copy takes no rate.
void ExpensesPage::ExpCopyBtnClick()
{
    allocate(*ExpCopyBtn, [](TaxAllocation& a) { a.Copy(); });
}

// The rate is stored on every edit. ApplyInc is set only when it differs: setting it fires its own
// textChanged, which returns here through IncomePage::ApplyIncChange, and the equal texts then end
// the round.
void ExpensesPage::ApplyIncChange()
{
    state_.settings.ApplyRate = Apply->text();
    if (income_ && income_->ApplyInc->text() != Apply->text())
        income_->ApplyInc->setText(Apply->text());
}

// setText fires textChanged when the answer differs, so ApplyIncChange then mirrors it into
// ApplyInc.
void ExpensesPage::GSTApplyRate1Click()
{
    const QString answer = TaxAllocation::AskRate(services_.dlg(), Apply->text());
    state_.settings.ApplyRate = answer;
    Apply->setText(answer);
}

ExpensesPage::~ExpensesPage()
{
    // The query outlives the page; its check must not call into a page that is gone.
    state_.Expend.BeforeScroll = nullptr;
}

// Checks the expense columns of the row being left and warns through the dialog service.
void ExpensesPage::ExpendBeforeScroll(Dataset& dataset)
{
    SummaryCheck::CheckRowLeft(dataset, SummaryCheck::ExpenseColumns, SummaryCheck::ExpenseWarning,
                               services_.dlg());
}

// The seven caption pointers are copied into targets as an array; the labels stay owned by the
// footer.
void ExpensesPage::addSettingsTargets(SettingsTargets& targets)
{
    targets.Apply = Apply;
    targets.LabF = LabF;
    targets.ExpTaxLabel = ExpTaxLabel;
    targets.ExpendGridTitle = GridColumns::TitleAt(*ExpendGrid);
}
