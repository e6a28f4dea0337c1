/*
 * Builds the fixed-size borrowing window, where amount, rate, term and frequency give the shared
 * loan results through BorrowingRun::Compute. The run's repayment, principal, share and line count
 * are kept in members. That way the detailed listing can later be built by
 * BorrowingsListing::Lines without recalculating. Input edits mark the results stale and disable
 * the three output buttons, and each output action marks them stale again after it runs.
 */
#include "calculators/TBorrowForm.h"

#include <QLineEdit>

#include "calculators/BorrowingRun.h"
#include "calculators/FrequencyBox.h"
#include "calculators/LoanSpecs.h"
#include "common/Services.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "shell/AppState.h"

TBorrowForm::TBorrowForm(AppState& state, Services& services, QWidget* parent)
    : LoanCalculatorForm(state, services, "BorrowForm", " Borrowings", Frame::Fixed, parent)
{
    setHeading("Reducing  Interest");
    BorrowingsPrintBtn = addHeadButton("BorrowingsPrintBtn", "Detailed Printed Listing\nEnabled after Calculated");
    LoanSpecsBtn = addHeadButton("LoanSpecsBtn", "Copy Loan Specifics to ClipBoard\nEnabled after Calculated",
                                 Picture::Clipboard);
    addGroup("Loan Requirements");
    EdPrinc = addInput("EdPrinc", "Loan Amount", "Principal Borrowed");
    EdRate = addInput("EdRate", "Rate of Interest ( % )", "Use a number only - NO % sign");
    EdTime = addInput("EdTime", "Term ( Years )", "Use a number only.");
    Period = addFrequency("Period", "Repayments", FrequencyList::Loan("Fortnightly"));
    addLoanResults();
    finishBody();
    // Every opening starts without a frequency: one must be chosen first.
    Period->setCurrentIndex(-1);
    Period->setEditText("Select");
    // Only PeriodChange enables Calc, since a calculation needs a frequency.
    CalcBtn->setEnabled(false);

    for (QLineEdit* edit : {EdPrinc, EdRate, EdTime})
        connect(edit, &QLineEdit::textChanged, this, &TBorrowForm::EdPrincChange);
    connect(Period, &FrequencyBox::changed, this, &TBorrowForm::PeriodChange);
    connect(LoanSpecsBtn, &ShapeButton::clicked, this, &TBorrowForm::LoanSpecsBtnClick);
    connect(BorrowingsPrintBtn, &ShapeButton::clicked, this, &TBorrowForm::BorrowingsPrintBtnClick);
    RptBorrow.OnBeforePrint = [this](ReportComponent& c) { RptBorrowBeforePrint(c); };
    RptBorrowings.OnBeforePrint = [this](ReportComponent& c) { RptBorrowingsBeforePrint(c); };
    FormCreate();
    setFixedSize(sizeHint().expandedTo(QSize(430, 0)));
}

void TBorrowForm::fillInputs(bool firstActivation)
{
    const ProgramSettings& s = state_.settings;
    fillInput(*EdPrinc, s.BAmtStr, firstActivation);
    fillInput(*EdRate, s.BRateStr, firstActivation);
    fillInput(*EdTime, s.BTermStr, firstActivation);
    // Only the first activation flags the unchosen frequency in red; PeriodChange and CalcBtnClick
    // set it back to black.
    if (firstActivation)
        SetTextColour(*Period, Red);
}

void TBorrowForm::FormClose()
{
    rememberLoan();
}

void TBorrowForm::outputsEnabled(bool enabled)
{
    for (ShapeButton* button : {LoanSpecsBtn, PrintBtn, BorrowingsPrintBtn})
        button->setEnabled(enabled);
}

void TBorrowForm::FormShow()
{
    LoanCalculatorForm::FormShow();
    paintScheme({LoanSpecsBtn, BorrowingsPrintBtn});
}

void TBorrowForm::EdPrincChange()
{
    // The figures beside the inputs no longer belong to them.
    paintStale();
    outputsEnabled(false);
}

void TBorrowForm::PeriodChange()
{
    // Like an input edit, but a frequency choice also turns Calc on.
    paintStale();
    SetTextColour(*Period, Qt::black);
    CalcBtn->setEnabled(true);
    outputsEnabled(false);
}

void TBorrowForm::CalcBtnClick()
{
    // All three inputs are required; a missing one returns before any output or kept value
    // changes.
    if (dataMissing({EdPrinc, EdRate, EdTime}))
        return;
    SetTextColour(*Period, Qt::black);
    outputsEnabled(true);
    paintRan();
    paintScheme({PrintBtn, BorrowingsPrintBtn});
    repayment_ = principal_ = share_ = lines_ = 0;
    clearResults();

    const BorrowingRun run =
        BorrowingRun::Compute({EdPrinc->text(), EdRate->text(), EdTime->text(), Period->frequency().perYear});
    repayment_ = run.repayment;
    principal_ = run.principal;
    share_ = run.share;
    lines_ = run.lines;
    writeFigures(run.figures);
}

void TBorrowForm::LoanSpecsBtnClick()
{
    paintUsed(*LoanSpecsBtn);
    LoanSpecs specs;
    // Unlike the detailed window, the repayment is copied without "$", and there are no alternate
    // repayment, start date or termination lines.
    addRequirements(specs, 23);
    specs.line();
    specs.line("LOAN  OUTCOMES");
    specs.value("Number of Repayments", 5, EdPays->text());
    specs.value("Repayment", 25, EdR->text());
    specs.value("Total Interest Paid", 15, EdInt->text());
    specs.value("Average Interest", 17, EdAI->text());
    specs.value("Average Annual Interest", 5, EdAAI->text());
    specs.value("Total Repayment", 16, EdTot->text());
    specs.rule(54);
    services_.clipboard->setText(specs.text());
    paintStale();
}

void TBorrowForm::PrintBtnClick()
{
    runReport(RptBorrow);
    paintUsed(*PrintBtn);
    paintStale();
}

void TBorrowForm::BorrowingsPrintBtnClick()
{
    bool cut = false;
    // cut is set when Lines stopped short of the whole listing; the message then tells the user
    // where it stopped.
    Memo1 = BorrowingsListing::Lines(principal_, share_, lines_, &cut);
    // Joined with plain line breaks into listing_, which RptBorrowingsBeforePrint reads as the
    // EdNoPaym memo.
    listing_ = Memo1.join(QLatin1Char('\n'));
    if (cut)
        services_.dlg().ShowMessage(QStringLiteral("The listing stops at 40,000 lines."));
    runReport(RptBorrowings);
    paintUsed(*BorrowingsPrintBtn);
    paintStale();
}

void TBorrowForm::RptBorrowBeforePrint(ReportComponent&)
{
    fillReport(RptBorrow, "Borrowings", summaryMemos());
}

void TBorrowForm::RptBorrowingsBeforePrint(ReportComponent&)
{
    // The loan line is rebuilt from the current input texts, while the repayment comes from the
    // value kept at the last calculation.
    fillReport(RptBorrowings, "Borrowings in Detail",
               {{"Loan", "$" + EdPrinc->text() + " at " + EdRate->text() + "%  interest  over " + EdTime->text() +
                             " Years"},
                {"EdPmt", "Repayment   " + FigureFormat::Money(7, 2).text(repayment_)},
                {"EdNoPaym", listing_}});
}
