/*
 * Builds the detailed borrowing window: loan inputs plus an alternate repayment and a start date,
 * the shared loan results, a termination date and an editable schedule below. Calculating hands
 * the typed texts to LoanSchedule::Build, shows its text in Borrowings, writes its figures into
 * the result fields and reports an early stop in a dialog. Any edit goes through EdPrincChange,
 * which marks the results stale and disables the copy and print buttons until the next
 * calculation. Copying and printing take the schedule as the field holds it, user additions
 * included.
 */
#include "calculators/TBorrowDetailForm.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "calculators/FrequencyBox.h"
#include "calculators/LoanSchedule.h"
#include "calculators/LoanSpecs.h"
#include "common/DateTimeText.h"
#include "common/Services.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "shell/AppState.h"

namespace {

// Index of the frequency entry preselected on every opening. On first activation, Calc is enabled
// only while this entry is still the selected one.
constexpr int kWeekly = 1;

} // namespace

TBorrowDetailForm::TBorrowDetailForm(AppState& state, Services& services, QWidget* parent)
    : LoanCalculatorForm(state, services, "BorrowDetailForm", " Borrowings", Frame::Resizable, parent)
{
    withHint(PrintBtn, "PrintBtn", "Print  the current Summary.\nEnabled after Calculated");
    LoanSpecsBtn = addHeadButton("LoanSpecsBtn", "Copy Loan Specifics to ClipBoard\nEnabled after Calculated",
                                 Picture::Clipboard);
    CopyBtn = addHeadButton("CopyBtn", "Copy Memo Contents to ClipBoard\nEnabled after Calculated",
                            Picture::Clipboard);
    addGroup("Loan Requirements");
    EdPrinc = addInput("EdPrinc", "Loan Amount $", "Principal Borrowed\neg  225000");
    EdRate = addInput("EdRate", "Rate of Interest ( % )", "Use a number only - NO % sign");
    EdTime = addInput("EdTime", "Term ( Years )", "Use a number only.");
    Period = addFrequency("Period", "Repayment Frequency", FrequencyList::Loan("Fortnigjtly"));
    AltRepayment = addInput("AltRepayment", "Alternate Repayment $", "Alternate Repayment\nAdd an amount eg 600");
    StartDate = addInput("StartDate", "Start Date", "Click for today.\nEdit Start Date ( dd/mm/yyyy )");
    addLoanResults();
    LoanTerminates =
        addResult("LoanTerminates", "Loan Terminates", "Loan termination Date assuming Start date above");
    finishBody();

    // Left editable so the user can add to the schedule. No wrapping keeps each row on one line,
    // and tab is typed into the text rather than moving focus.
    Borrowings = withHint(new QPlainTextEdit(BodyPanel), "Borrowings", "Copy to ClipBoard to save");
    Borrowings->setFont(QFont("Arial", 9));
    Borrowings->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Borrowings->setLineWrapMode(QPlainTextEdit::NoWrap);
    Borrowings->setTabChangesFocus(false);
    bodyLayout()->addWidget(Borrowings, 1);

    // The frequency is preselected, but Calc stays off until fillInputs or a frequency change
    // enables it.
    Period->select(kWeekly);
    CalcBtn->setEnabled(false);
    // Edits to all five text inputs, the alternate repayment and start date included, go through
    // the same staleness handling.
    for (QLineEdit* edit : {EdPrinc, EdRate, EdTime, StartDate, AltRepayment})
        connect(edit, &QLineEdit::textChanged, this, &TBorrowDetailForm::EdPrincChange);
    connect(Period, &FrequencyBox::changed, this, &TBorrowDetailForm::PeriodChange);
    connect(LoanSpecsBtn, &ShapeButton::clicked, this, &TBorrowDetailForm::LoanSpecsBtnClick);
    connect(CopyBtn, &ShapeButton::clicked, this, &TBorrowDetailForm::CopyBtnClick);
    // The filter turns a mouse press on these two fields into their click handlers (see
    // eventFilter).
    AltRepayment->installEventFilter(this);
    StartDate->installEventFilter(this);
    RptBorrowDetail.OnBeforePrint = [this](ReportComponent& c) { RptBorrowDetailBeforePrint(c); };
    paintAsField(Borrowings);
    FormCreate();
    resize(984, 652);
}

void TBorrowDetailForm::FormShow()
{
    LoanCalculatorForm::FormShow();
    paintScheme({CopyBtn, LoanSpecsBtn});
}

void TBorrowDetailForm::fillInputs(bool firstActivation)
{
    ProgramSettings& s = state_.settings;
    setHeading(FormatDateTime("dddd d mmmm yyyy", services_.today()) + "  -  Reducing Interest");
    const QString today = DateToStr(services_.today());
    // Later activations refill the three loan fields and the start date from the remembered
    // settings, then stop.
    if (!firstActivation) {
        fillInput(*EdPrinc, s.BAmtStr, false);
        fillInput(*EdRate, s.BRateStr, false);
        fillInput(*EdTime, s.BTermStr, false);
        fillInput(*StartDate, s.StartDateStr, false);
        return;
    }
    // An empty remembered value becomes its default for the next opening; the
    // field stays as it is now.
    struct Default {
        QLineEdit* edit;
        QString& remembered;
        const char* value;
    };
    // For example, an empty remembered rate stores "5" for the next opening while EdRate keeps its
    // current text, and a remembered "7" is written into EdRate.
    for (const Default& d : {Default{EdPrinc, s.BAmtStr, "10000"}, Default{EdRate, s.BRateStr, "5"},
                             Default{EdTime, s.BTermStr, "10"}}) {
        if (d.remembered.isEmpty())
            d.remembered = QString::fromLatin1(d.value);
        else
            d.edit->setText(d.remembered);
    }
    // The field takes the remembered start date even when it is empty; only the setting falls back
    // to today, so the field shows it on a later opening or after a click.
    StartDate->setText(s.StartDateStr);
    if (s.StartDateStr.isEmpty())
        s.StartDateStr = today;
    // Red marks the frequency as a choice to make; PeriodChange and CalcBtnClick turn it black
    // again.
    SetTextColour(*Period, Red);
    if (Period->selected() == kWeekly)
        CalcBtn->setEnabled(true);
}

void TBorrowDetailForm::FormClose()
{
    rememberLoan();
    state_.LastAltRepayment = AltRepayment->text();
    state_.settings.StartDateStr = StartDate->text();
}

bool TBorrowDetailForm::eventFilter(QObject* watched, QEvent* event)
{
    // The press is handled first, then the event still goes to the base filter, whose result is
    // returned unchanged.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == AltRepayment)
            AltRepaymentClick();
        else if (watched == StartDate)
            StartDateClick();
    }
    return LoanCalculatorForm::eventFilter(watched, event);
}

void TBorrowDetailForm::AltRepaymentClick()
{
    // A click offers the repayment kept at the last close, or 700 when none was kept, and replaces
    // whatever is typed. The setText fires textChanged, so the results go stale.
    if (state_.LastAltRepayment.isEmpty())
        state_.LastAltRepayment = QStringLiteral("700");
    AltRepayment->setText(state_.LastAltRepayment);
}

void TBorrowDetailForm::StartDateClick()
{
    // Today's date is remembered at once, not only at close, and the setText marks the results
    // stale through textChanged.
    state_.settings.StartDateStr = DateToStr(services_.today());
    StartDate->setText(state_.settings.StartDateStr);
}

void TBorrowDetailForm::outputsEnabled(bool enabled)
{
    for (ShapeButton* button : {CopyBtn, LoanSpecsBtn, PrintBtn})
        button->setEnabled(enabled);
}

void TBorrowDetailForm::EdPrincChange()
{
    paintStale();
    // Reset because CalcBtnClick colours the term red when it shows the term an alternate
    // repayment needs.
    SetTextColour(*EdTime, Qt::black);
    outputsEnabled(false);
}

void TBorrowDetailForm::PeriodChange()
{
    // A frequency change gets the same staleness handling as an input edit, then allows
    // calculation, since a frequency now stands chosen.
    EdPrincChange();
    CalcBtn->setEnabled(true);
    SetTextColour(*Period, Qt::black);
}

void TBorrowDetailForm::CalcBtnClick()
{
    Borrowings->clear();
    SetTextColour(*Period, Qt::black);
    outputsEnabled(true);
    paintScheme({CopyBtn, LoanSpecsBtn, PrintBtn});
    // Only rate and term are checked; the principal text goes to Build as typed.
    if (dataMissing({EdRate, EdTime}))
        return;
    paintRan();
    clearResults();

    // Build is given texts, not numbers. A failing step still returns the results, header lines
    // and rows made before it, so these are written below even on failure.
    const LoanSchedule schedule = LoanSchedule::Build({EdPrinc->text(), EdRate->text(), EdTime->text(),
                                                       AltRepayment->text(), StartDate->text(),
                                                       Period->frequency()});
    // The rows end with a line break each; the field holds them without the last one.
    Borrowings->setPlainText(schedule.text.endsWith(QLatin1Char('\n')) ? schedule.text.chopped(1)
                                                                         : schedule.text);
    // Read before writeFigures. An EdTime figure exists only after an alternate repayment, and it
    // is the cue to flag the term as a result.
    const QString term = schedule.figures.text("EdTime");
    writeFigures(schedule.figures);
    // The term an alternate repayment needs is a result, not the typed term.
    if (!term.isEmpty())
        SetTextColour(*EdTime, Red);
    // A failed run shows no stop message. Otherwise stopMessage is empty only when the balance was
    // repaid, so a run that never repays or hits the row limit raises the dialog.
    if (!schedule.failed() && !schedule.stopMessage().isEmpty())
        services_.dlg().ShowMessage(schedule.stopMessage());
    // The cursor goes to the start so the header and first rows are in view.
    Borrowings->setFocus();
    Borrowings->moveCursor(QTextCursor::Start);
}

// The blank counts suit the fonts the block is pasted into, not equal character counts:
// "Repayment" gets 24 blanks but "Average Annual Interest" gets 5.
QString TBorrowDetailForm::specsText(bool withSchedule) const
{
    LoanSpecs specs;
    addRequirements(specs, 22);
    specs.value("Alternate Repayment", 9, "$" + AltRepayment->text());
    specs.value("Start Date", 26, StartDate->text());
    specs.line();
    specs.line("LOAN  OUTCOMES");
    specs.value("Number of Repayments", 4, EdPays->text());
    specs.value("Repayment", 24, "$" + EdR->text());
    specs.value("Total Interest Paid", 14, EdInt->text());
    specs.value("Average Interest", 17, EdAI->text());
    specs.value("Average Annual Interest", 5, EdAAI->text());
    specs.value("Total Repayment", 16, EdTot->text());
    specs.value("Loan Terminates", 16, LoanTerminates->text());
    specs.rule(55);
    if (withSchedule) {
        specs.line();
        // Taken from the field, so user edits are copied. Splitting on line breaks lets LoanSpecs
        // end every schedule row with CR LF.
        for (const QString& line : Borrowings->toPlainText().split(QLatin1Char('\n')))
            specs.line(line);
    }
    return specs.text();
}

void TBorrowDetailForm::LoanSpecsBtnClick()
{
    paintUsed(*LoanSpecsBtn);
    // After copying, EdPrincChange marks the results stale and disables the output buttons until
    // the next calculation.
    services_.clipboard->setText(specsText(false));
    EdPrincChange();
}

void TBorrowDetailForm::CopyBtnClick()
{
    paintUsed(*CopyBtn);
    services_.clipboard->setText(specsText(true));
    EdPrincChange();
}

void TBorrowDetailForm::PrintBtnClick()
{
    // Captured before runReport, since RptBorrowDetailBeforePrint reads details_ while the report
    // prints.
    details_ = Borrowings->toPlainText();
    runReport(RptBorrowDetail);
    paintUsed(*PrintBtn);
    EdPrincChange();
}

void TBorrowDetailForm::RptBorrowDetailBeforePrint(ReportComponent&)
{
    // The shared summary fields come first, then the schedule as the "Details" memo.
    auto memos = summaryMemos();
    memos.emplace_back("Details", details_);
    fillReport(RptBorrowDetail, "Detailed Borrowings / Reducing Interest", memos);
}
