/*
 * Shows the taxation breakdown as a dialog: each ledger row's total, a percentage the user can
 * edit, and the claimed or taxable amount, followed by summary lines. The constructor calls
 * build() to lay out the widgets, then FormCreate() to fill in captions, totals and stored
 * percentages and run a first computation. After that, each percentage edit calls recompute(),
 * which goes through FormActivate() to TaxationBreakdown::Compute() and then showOutcome(). The
 * creating_ flag keeps the percentage texts set during FormCreate from each starting a
 * computation. Every close passes through done(), which calls FormClose() to store readable
 * percentages and save them to the ini file.
 */
#include "records/ledgers/TTaxnForm.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <span>

#include "common/AppError.h"
#include "common/Dialogs.h"
#include "common/Services.h"
#include "platform/store/IniFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/HintStatusBar.h"
#include "platform/ui/widgets/WidgetBackground.h"
#include "records/ledgers/TotalsText.h"
#include "shell/AppState.h"
#include "shell/settings/ColourScheme.h"
#include "shell/settings/IniSettings.h"
#include "shell/windows/NamedControl.h"
#include "shell/windows/ToolWindowColours.h"
#include "shell/windows/ToolWindowFrame.h"

namespace {

// These are status-bar hints. The claimed and taxable hints serve both the per-row amounts and the
// amount box on each totals line.
const QString kExpenseTotalHint = QStringLiteral("Total from Expenses Tab");
const QString kExpensePercentHint = QStringLiteral("Percentage claimed for Taxation.");
const QString kClaimedHint = QStringLiteral("Amount claimed for Taxation.");
const QString kIncomeTotalHint = QStringLiteral("Total from Income Tab.");
const QString kIncomePercentHint = QStringLiteral("Percentage Taxable.");
const QString kTaxableHint = QStringLiteral("Taxable Amount.");
const QString kCountHint = QStringLiteral("Number of records.");

// These are starting widths in pixels. box() widens any box wider than kCountWidth to fit the
// widest total, so only the percentage and count boxes keep these values exactly.
constexpr int kMoneyWidth = 100;
constexpr int kIncomeTotalWidth = 89;
constexpr int kPercentWidth = 40;
constexpr int kCountWidth = 60;
// Frame and inner margins of a line edit around its text.
constexpr int kBoxTextMargin = 12;

// Grid columns: each side has its caption, total, percentage and amount.
constexpr int kExpenseColumn = 0;
// Columns 0 to 3 hold the expense side and columns 5 to 8 the income side. Column 4 is the
// stretching gap between them.
constexpr int kIncomeColumn = 5;

// These backgrounds mark the record counts (NoF, NoI) and the two balance boxes.
const QColor kCountBackground(162, 255, 208);
const QColor kBalanceBackground(255, 255, 236);

// The boxes of a breakdown row, in TaxationBreakdown::Rows() order: its fixed
// caption (none where the column's caption stands), its total, percentage
// and amount.
struct RowBoxes {
    const char* caption;
    const char* total;
    const char* percentage;
    const char* amount;
};
// Entries before TaxationBreakdown::ExpenseRows belong to the expense side. Each null caption is
// replaced in buildRows by a label named LabE<n> or Spare<n>, whose text FormCreate fills in.
constexpr RowBoxes kRowBoxes[] = {
    {"Office", "OfficeExp", "Off", "OfficeTot"},
    {"Other", "OtherExp", "Oth", "OtherTot"},
    {"Phone", "PhoneExp", "Pho", "PhoneTot"},
    {nullptr, "EdF1", "E1", "E1Tot"},
    {nullptr, "EdF2", "E2", "E2Tot"},
    {nullptr, "EdF3", "E3", "E3Tot"},
    {nullptr, "EdF4", "E4", "E4Tot"},
    {nullptr, "EdF5", "E5", "E5Tot"},
    {nullptr, "EdF6", "E6", "E6Tot"},
    {nullptr, "EdF7", "E7", "E7Tot"},
    {"Interest", "Interest", "Int", "InterestTot"},
    {"Sales", "EdSales", "Sal", "SalesTot"},
    {nullptr, "SpareInc1", "I1", "I1Tot"},
    {nullptr, "SpareInc2", "I2", "I2Tot"},
    {nullptr, "SpareInc3", "I3", "I3Tot"},
    {nullptr, "SpareInc4", "I4", "I4Tot"},
    {nullptr, "SpareInc5", "I5", "I5Tot"},
};
// This catches, at compile time, a row added to one side of the table but not to
// TaxationBreakdown.
static_assert(std::size(kRowBoxes) == TaxationBreakdown::AllRows);

// A text the computation reached; a box it did not reach keeps its own.
void Show(QLineEdit& box, const TaxationBreakdown::Text& text)
{
    // An empty Text means the computation did not reach this box, so the box keeps whatever it
    // showed before.
    if (text)
        box.setText(*text);
}

// Only this edit's palette changes, so the colour stays with that one box.
void SetTextColour(QLineEdit& edit, const QColor& colour)
{
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Text, colour);
    edit.setPalette(palette);
}

} // namespace

// CustomizeWindowHint keeps only the listed title-bar parts: a title, the system menu and a close
// button, with no minimise or maximise buttons.
TTaxnForm::TTaxnForm(AppState& state, Services& services, Books books, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      state_(state), services_(services), books_(std::move(books))
{
    setObjectName("TaxnForm");
    setWindowTitle(" Taxation Breakdown");
    // build() must run first, because FormCreate writes into the boxes and labels it creates.
    build();
    FormCreate();
    // Wider than its usual 800 pixels only when the money boxes and the
    // captions just filled in need it, so that no box overlaps its neighbour.
    layout()->activate();
    // The width is the larger of the 800 set in build() and what the filled-in layout needs. The
    // height stays at 533.
    ToolWindowFrame::FixAndCentre(*this, QSize(qMax(width(), layout()->totalMinimumSize().width()), height()));
}

void TTaxnForm::build()
{
    // Later code works only through the three pointers kept here.
    const ToolWindowFrame parts = ToolWindowFrame::Build(*this, "StatusBar1");
    HeadPanel = parts.head;
    BodyPanel = parts.body;
    StatusBar1 = parts.statusBar;
    HeadPanel->setCaption("Taxation  Summary");
    HeadPanel->setFontColor(Qt::white);
    HeadPanel->setMinimumHeight(41);
    QFont headFont = HeadPanel->font();
    headFont.setBold(true);
    headFont.setPointSize(headFont.pointSize() + 2);
    HeadPanel->setFont(headFont);
    // The button is created with a name and a status-bar hint.
    PrintBtn = NamedWithStatusHint(new QPushButton("Print", HeadPanel), "PrintBtn",
                                   "Preview and Print Taxation Summary.");
    // Without this, the button would inherit the enlarged bold font of its parent HeadPanel.
    PrintBtn->setFont(font());
    PrintBtn->setFixedWidth(50);
    DoneBtn = NamedWithStatusHint(new QPushButton("Done", HeadPanel), "DoneBtn", "Close the form.");
    DoneBtn->setFont(font());
    auto* head = new QHBoxLayout(HeadPanel);
    head->addWidget(PrintBtn);
    head->addStretch(1);
    head->addWidget(DoneBtn);

    // White window text applies to the labels on the body's gradient. box() gives each line edit
    // its own black-on-white palette.
    QPalette white = BodyPanel->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    BodyPanel->setPalette(white);
    auto* grid = new QGridLayout(BodyPanel);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    // The gap column between the two sides is at least 16 pixels wide and takes all the spare
    // width.
    grid->setColumnMinimumWidth(4, 16);
    grid->setColumnStretch(4, 1);
    buildRows(*grid);
    buildSummary(*grid);
    // A stretch on the empty row below the last one keeps the content at the top of the body.
    grid->setRowStretch(grid->rowCount(), 1);
    setFixedSize(800, 533);

    connect(DoneBtn, &QPushButton::clicked, this, &TTaxnForm::DoneBtnClick);
    connect(PrintBtn, &QPushButton::clicked, this, &TTaxnForm::PrintBtnClick);
    // Only percentage boxes drive a recompute. The setText calls in FormCreate also fire
    // textChanged, and recompute ignores those while creating_ is set.
    for (QLineEdit* percentage : PercentBoxes)
        connect(percentage, &QLineEdit::textChanged, this, &TTaxnForm::recompute);
}

void TTaxnForm::buildRows(QGridLayout& grid)
{
    const QString headings[] = {"Expenses", "%", "Deductible", "Income", "%", "Taxable"};
    // For example, i = 4 lands at kIncomeColumn + 1 + 1, which is column 6, the income "%"
    // heading.
    for (int i = 0; i < 6; ++i)
        grid.addWidget(label(headings[i]), 0, (i < 3 ? kExpenseColumn : kIncomeColumn) + 1 + i % 3);

    for (int r = 0; r < TaxationBreakdown::AllRows; ++r) {
        const RowBoxes& row = kRowBoxes[r];
        const bool expense = r < TaxationBreakdown::ExpenseRows;
        // Income rows start again at grid row 1, so both sides begin on the same line.
        const int gridRow = 1 + (expense ? r : r - TaxationBreakdown::ExpenseRows);
        const int column = expense ? kExpenseColumn : kIncomeColumn;

        QLabel* caption = label(row.caption ? QString::fromLatin1(row.caption) : QString());
        if (!row.caption) {
            // f counts only the unnamed captions on each side. The expense side has three named
            // rows, so r = 3 gives f = 0 and the name LabE1. The income side has two, so r =
            // ExpenseRows + 2 gives Spare1.
            const int f = r - (expense ? 3 : TaxationBreakdown::ExpenseRows + 2);
            caption->setObjectName(expense ? QString("LabE%1").arg(f + 1) : QString("Spare%1").arg(f + 1));
            if (expense)
                LabE[f] = caption;
            else
                Spare[f] = caption;
        }
        grid.addWidget(caption, gridRow, column);
        // Income totals start narrower (89) than expense totals (100), but box() still widens both
        // to fit the widest money text.
        TotalBoxes[r] = box(row.total, expense ? kExpenseTotalHint : kIncomeTotalHint,
                            expense ? kMoneyWidth : kIncomeTotalWidth);
        PercentBoxes[r] =
            box(row.percentage, expense ? kExpensePercentHint : kIncomePercentHint, kPercentWidth);
        // Percentages are the only editable boxes. These two lines undo the read-only setting and
        // click-only focus that box() applies, so Tab can reach them.
        PercentBoxes[r]->setReadOnly(false);
        PercentBoxes[r]->setFocusPolicy(Qt::StrongFocus);
        AmountBoxes[r] = box(row.amount, expense ? kClaimedHint : kTaxableHint, kMoneyWidth);
        grid.addWidget(TotalBoxes[r], gridRow, column + 1);
        grid.addWidget(PercentBoxes[r], gridRow, column + 2);
        grid.addWidget(AmountBoxes[r], gridRow, column + 3);
    }
}

void TTaxnForm::buildSummary(QGridLayout& grid)
{
    // The summary lines on both sides start on the row just below the last expense row, so the two
    // sides stay aligned.
    const int first = 1 + TaxationBreakdown::ExpenseRows;
    TotF = box("TotF", QString(), kMoneyWidth);
    NoF = box("NoF", kCountHint, kCountWidth);
    TotE = box("TotE", kClaimedHint, kMoneyWidth);
    GSTExp = box("GSTExp", QString(), kMoneyWidth);
    BankExp = box("BankExp", QString(), kMoneyWidth);
    Balance =
        box("Balance",
            "Total Income less Total Expenses (excluding Tax)  -  assumes identical filtering of Expense "
            "then Income.",
            kMoneyWidth);
    TotI = box("TotI", QString(), kMoneyWidth);
    NoI = box("NoI", kCountHint, kCountWidth);
    TotTI = box("TotTI", kTaxableHint, kMoneyWidth);
    IncGST = box("IncGST", QString(), kMoneyWidth);
    BankInc = box("BankInc", QString(), kMoneyWidth);
    GSTBal =
        box("GSTBal",
            "Total Tax paid on Expenses less Total Tax owed on Income  -  assumes identical filtering of "
            "Expense then Income.",
            kMoneyWidth);
    // The tax captions start empty. FormCreate fills them from the TaxLabel setting.
    Tax1 = Named(label(QString()), "Tax1");
    Tax2 = Named(label(QString()), "Tax2");
    TaxBalance = Named(label(QString()), "TaxBalance");

    struct Line {
        QLabel* caption;
        QList<QLineEdit*> boxes;
    };
    const Line expenseLines[] = {{label("Totals"), {TotF, NoF, TotE}},
                                 {Tax1, {GSTExp}},
                                 {label("Gross"), {BankExp}},
                                 {label("Balance"), {Balance}}};
    const Line incomeLines[] = {{label("Totals"), {TotI, NoI, TotTI}},
                                {Tax2, {IncGST}},
                                {label("Gross"), {BankInc}},
                                {TaxBalance, {GSTBal}}};
    // Each pass places one expense line and one income line on the same grid row. For example, i =
    // 0 puts Totals, TotF, NoF and TotE in columns 0 to 3, and Totals, TotI, NoI and TotTI in
    // columns 5 to 8.
    for (int i = 0; i < 4; ++i)
        for (const auto& [column, line] :
             {std::pair{kExpenseColumn, expenseLines[i]}, std::pair{kIncomeColumn, incomeLines[i]}}) {
            grid.addWidget(line.caption, first + i, column);
            for (int b = 0; b < line.boxes.size(); ++b)
                grid.addWidget(line.boxes[b], first + i, column + 1 + b);
        }

    SetBackgroundColour(*NoF, kCountBackground);
    SetBackgroundColour(*NoI, kCountBackground);
    SetBackgroundColour(*Balance, kBalanceBackground);
    SetBackgroundColour(*GSTBal, kBalanceBackground);
    // Tax and gross figures appear in blue on the expense side and in red on the income side.
    SetTextColour(*GSTExp, Qt::blue);
    SetTextColour(*BankExp, Qt::blue);
    SetTextColour(*IncGST, Qt::red);
    SetTextColour(*BankInc, Qt::red);
}

QLineEdit* TTaxnForm::box(const char* name, const QString& hint, int width)
{
    auto* edit = NamedWithStatusHint(new QLineEdit(BodyPanel), name, hint);
    // Black on white, whatever the gradient behind them.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    edit->setPalette(palette);
    // A money box is never narrower than the widest total it can be given (11
    // significant digits, negative, with the currency sign): a clipped figure
    // would read as a different amount.
    if (width > kCountWidth)
        width = qMax(width, edit->fontMetrics().horizontalAdvance(TotalsText::Money(-999999999.99)) +
                                kBoxTextMargin);
    edit->setFixedWidth(width);
    // The figures are read, not typed: Tab passes them by.
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}

QLabel* TTaxnForm::label(const QString& text)
{
    // Labels are children of BodyPanel, so they take its white window text and are deleted with
    // it.
    return new QLabel(text, BodyPanel);
}

void TTaxnForm::FormCreate()
{
    // The head and body panels are painted with the colours of the current scheme.
    ToolWindowColours(ColourScheme(state_.settings)).PaintPanels({HeadPanel, BodyPanel});
    // Each row's key selects its stored percentage here and is the key FormClose writes back
    // under.
    const auto rows = TaxationBreakdown::Rows();
    const auto& stored = state_.settings.TaxationPercentages;
    auto percentages = [&](int first, int count) {
        for (int r = first; r < first + count; ++r)
            PercentBoxes[r]->setText(
                TaxationBreakdown::StoredPercentage(stored, QString::fromLatin1(rows[r].key)));
    };
    // The totals as the pages' footers show them.
    const ExpenseTotals::Texts spent = books_.expenses.FooterTexts();
    // The income footer texts are computed with the expenses as input.
    const IncomeTotals::Texts earned = books_.income.FooterTexts(books_.expenses);
    // The order must follow kRowBoxes. The static_assert below checks only the count, not the
    // order.
    const QString totals[] = {spent.office,    spent.other,  spent.phone, spent.f[0],  spent.f[1],
                              spent.f[2],      spent.f[3],   spent.f[4],  spent.f[5],  spent.f[6],
                              earned.interest, earned.sales, earned.f[0], earned.f[1], earned.f[2],
                              earned.f[3],     earned.f[4]};
    static_assert(std::size(totals) == TaxationBreakdown::AllRows);
    auto copy = [&](int first, int count) {
        for (int r = first; r < first + count; ++r)
            TotalBoxes[r]->setText(totals[r]);
    };

    for (int i = 0; i < int(LabE.size()); ++i)
        LabE[i]->setText(books_.expenseCaptions.value(i));
    percentages(0, TaxationBreakdown::ExpenseRows);
    copy(0, TaxationBreakdown::ExpenseRows);
    // The tax total of each ledger goes to its tax box, which the Compute results do not set.
    GSTExp->setText(spent.tax);
    for (int i = 0; i < int(Spare.size()); ++i)
        Spare[i]->setText(books_.incomeCaptions.value(i));
    percentages(TaxationBreakdown::ExpenseRows, TaxationBreakdown::IncomeRows);
    copy(TaxationBreakdown::ExpenseRows, TaxationBreakdown::IncomeRows);
    IncGST->setText(earned.tax);
    Tax1->setText(state_.settings.TaxLabel);
    Tax2->setText(state_.settings.TaxLabel);
    TaxBalance->setText(state_.settings.TaxLabel + " Balance");

    // One computation once every input is in place stands for the runs
    // each percentage set above would start; the stored texts are readable.
    creating_ = false;
    // Unlike recompute(), this first run does not catch errors, so an exception from Compute
    // leaves the constructor after the partial outcome has been shown.
    FormActivate();
}

TaxationBreakdown::Inputs TTaxnForm::inputs() const
{
    TaxationBreakdown::Inputs in{books_.expenses, books_.income, {}, books_.selection};
    // Percentages are added in box order, which is the order of TaxationBreakdown::Rows() and
    // kRowBoxes.
    for (const QLineEdit* percentage : PercentBoxes)
        in.percentages << percentage->text();
    return in;
}

void TTaxnForm::FormActivate()
{
    TaxationBreakdown::Outcome outcome;
    try {
        // Compute fills outcome as it goes. On any exception, the part it reached is shown before
        // the exception is rethrown.
        TaxationBreakdown::Compute(inputs(), outcome);
    } catch (...) {
        showOutcome(outcome);
        throw;
    }
    showOutcome(outcome);
}

void TTaxnForm::showOutcome(const TaxationBreakdown::Outcome& outcome)
{
    // The head caption set in build() is replaced by the heading from the computation.
    HeadPanel->setCaption(outcome.heading);
    for (int r = 0; r < TaxationBreakdown::AllRows; ++r) {
        Show(*TotalBoxes[r], outcome.totals[r]);
        Show(*AmountBoxes[r], outcome.amounts[r]);
    }
    // Each pair binds a box to a reference into outcome, so Show sees exactly what Compute left
    // there.
    const std::pair<QLineEdit*, const TaxationBreakdown::Text&> sums[] = {
        {NoF, outcome.expenseCount},    {TotF, outcome.expenseTotal},  {TotE, outcome.deductible},
        {NoI, outcome.incomeCount},     {TotI, outcome.incomeTotal},   {TotTI, outcome.taxable},
        {BankExp, outcome.expenseBank}, {BankInc, outcome.incomeBank}, {Balance, outcome.balance},
        {GSTBal, outcome.gstBal}};
    for (const auto& [box, text] : sums)
        Show(*box, text);
    // The balance colour changes only when a balance was computed. Otherwise the box keeps its
    // previous colour.
    if (outcome.balance)
        SetTextColour(*Balance, outcome.balanceColour);
    if (outcome.gstBal)
        SetTextColour(*GSTBal, outcome.gstBalColour);
}

void TTaxnForm::recompute()
{
    // This skips the runs started by FormCreate's setText calls while creating_ is still set.
    if (creating_)
        return;
    try {
        FormActivate();
    } catch (const AppError& e) {
        Application* app = Application::current();
        if (!app)
            throw;
        app->reportException(e.message());
    }
}

bool TTaxnForm::event(QEvent* event)
{
    // The base handler runs first, so the window is already active before a computation that might
    // show an error box.
    const bool handled = QDialog::event(event);
    // Only the first activation computes: the totals cannot change while the
    // window is open, and a later one (when an error box closes) would only
    // raise the same error again.
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        recompute();
    }
    return handled;
}

void TTaxnForm::FormClose()
{
    auto& stored = state_.settings.TaxationPercentages;
    const auto rows = TaxationBreakdown::Rows();
    // A text that would not read back keeps the key's previous value; its
    // error was shown when it was typed.
    for (int r = 0; r < int(rows.size()); ++r)
        if (TaxationBreakdown::Readable(PercentBoxes[r]->text()))
            stored[QString::fromLatin1(rows[r].key)] = PercentBoxes[r]->text();
    try {
        // Only the taxation settings group is saved. A write failure is reported, while other
        // errors propagate.
        IniFile ini(state_.paths.IniFileName);
        IniSettings(state_.settings, services_.dlg(), *services_.clock, state_.paths.Files)
            .Save(ini, SettingKey::ByTaxation);
    } catch (const IniFileError&) {
        services_.dlg().ShowMessage(QStringLiteral("Exception: IniFile Write Error."));
    }
}

void TTaxnForm::done(int result)
{
    // Closing with the Done button, with Esc or with the title-bar close reaches done() through
    // reject(), so the percentages are stored on every close.
    FormClose();
    QDialog::done(result);
}

void TTaxnForm::DoneBtnClick()
{
    // close() ends in done(), which is where FormClose runs.
    close();
}

void TTaxnForm::PrintBtnClick() {}
