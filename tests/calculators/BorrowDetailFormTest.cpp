/*
 * Drives the detailed reducing-interest loan window through the calculator fixture: fills its
 * inputs, picks a repayment frequency and clicks its buttons, then checks the figures, the
 * schedule text, the clipboard, the printed report and the remembered settings. The expected dates
 * take 14/12/2026 as today, the day the test services give.
 */
#include <QPlainTextEdit>
#include <QTextCursor>

#include "CalculatorFixture.h"
#include "calculators/TBorrowDetailForm.h"
#include "support/MouseInput.h"

namespace {

using BorrowDetailForm = CalculatorFixture;

enum DetailEntry { DetailDaily, DetailWeekly, DetailFortnightly, DetailMonthly };

// Sets every input a run reads; alt defaults to empty, meaning no alternate repayment.
void FillDetail(TBorrowDetailForm& w, const QString& principal, const QString& rate, const QString& term,
                const QString& alt = {}, const QString& start = "01/01/2026")
{
    w.EdPrinc->setText(principal);
    w.EdRate->setText(rate);
    w.EdTime->setText(term);
    w.AltRepayment->setText(alt);
    w.StartDate->setText(start);
}

// True only while all three output buttons are enabled, which the tests use to tell whether the
// last run's outputs are still on offer.
bool DetailOutputsEnabled(const TBorrowDetailForm& w)
{
    return w.LoanSpecsBtn->isEnabled() && w.CopyBtn->isEnabled() && w.PrintBtn->isEnabled();
}

// A press alone, with no release, is what these tests expect to fill a field.
void ClickInto(QWidget& field)
{
    SendMouse(field, QEvent::MouseButtonPress, QPointF(3, 3));
}

TEST_F(BorrowDetailForm, FirstOpeningSetsDefaultsForTheNextAndTheStartDate)
{
    {
        auto w = open<TBorrowDetailForm>();
        EXPECT_EQ(w->heading(), "Monday 14 December 2026  -  Reducing Interest");
        EXPECT_TRUE(w->EdPrinc->text().isEmpty()) << "the default shows from the next opening";
        EXPECT_EQ(state.settings.BAmtStr, "10000");
        EXPECT_EQ(state.settings.BRateStr, "5");
        EXPECT_EQ(state.settings.BTermStr, "10");
        EXPECT_EQ(state.settings.StartDateStr, "14/12/2026");
        EXPECT_EQ(w->Period->currentText(), "Weekly");
        EXPECT_EQ(w->Period->itemText(2), "Fortnigjtly");
        EXPECT_TRUE(w->CalcBtn->isEnabled());
        EXPECT_EQ(textColour(*w->Period), CalculatorFrame::Red);
        EXPECT_FALSE(DetailOutputsEnabled(*w));
        w->EdPrinc->setText("10000"); // stored at close as typed
    }
    auto w = open<TBorrowDetailForm>();
    EXPECT_EQ(w->EdRate->text(), "5");
    EXPECT_EQ(w->EdTime->text(), "10");
    w->EdRate->setText("6.5");
    w->StartDate->clear();
    w->FormActivate();
    EXPECT_EQ(w->EdRate->text(), "6.5") << "a later activation keeps typed text";
    EXPECT_EQ(w->StartDate->text(), "14/12/2026") << "and fills an empty input";
}

TEST_F(BorrowDetailForm, RunListsTheScheduleAndItsResults)
{
    auto w = open<TBorrowDetailForm>();
    // The first schedule line shows the balance plus one month's interest, 10000 × 0.05 / 12 =
    // 41.67, less the repayment, leaving $9,185.59.
    FillDetail(*w, "10000", "5", "1");
    choose(*w->Period, DetailMonthly);
    w->CalcBtn->click();
    EXPECT_EQ(w->EdPays->text(), "12.00");
    EXPECT_EQ(w->EdR->text(), "$856.07");
    EXPECT_EQ(w->EdInt->text(), "$272.90");
    EXPECT_EQ(w->EdTot->text(), "$10,272.90");
    EXPECT_EQ(w->LoanTerminates->text(), "01/01/2027");
    const QStringList lines = w->Borrowings->toPlainText().split('\n');
    // 4 header lines plus 12 repayments; the failed run below keeps just the 4 header lines.
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[4], "1      01/01/2026   $10,000.00 + $41.67    - $856.07      $814.41     $9,185.59    $41.67");
    EXPECT_TRUE(DetailOutputsEnabled(*w));
    // Focus is checked only when the offscreen window was activated.
    EXPECT_TRUE(w->Borrowings->hasFocus() || !w->isActiveWindow());
    EXPECT_EQ(w->Borrowings->textCursor().position(), 0);
}

TEST_F(BorrowDetailForm, AlternateRepaymentWritesTheTermInRed)
{
    auto w = open<TBorrowDetailForm>();
    // Paying 1000 a month instead of 856.07 ends the loan in 11 payments, so the term becomes 11 /
    // 12 = 0.92 years in red, the total is 11 × 1000, and interest 235.95 gives 235.95 / 11 =
    // 21.45 a payment and 21.45 × 12 = 257.40 a year.
    FillDetail(*w, "10000", "5", "1", "1000");
    choose(*w->Period, DetailMonthly);
    w->CalcBtn->click();
    EXPECT_EQ(w->EdPays->text(), "11");
    EXPECT_EQ(w->EdR->text(), "1000");
    EXPECT_EQ(w->EdTot->text(), "$11,000.00");
    EXPECT_EQ(w->EdInt->text(), "$235.95");
    EXPECT_EQ(w->EdAI->text(), "$21.45");
    EXPECT_EQ(w->EdAAI->text(), "$257.40");
    EXPECT_EQ(w->EdTime->text(), "0.92");
    EXPECT_EQ(textColour(*w->EdTime), CalculatorFrame::Red);
    EXPECT_EQ(w->LoanTerminates->text(), "01/12/2026");
    EXPECT_FALSE(DetailOutputsEnabled(*w)) << "writing the term changed an input";
    w->CalcBtn->click();
    EXPECT_TRUE(DetailOutputsEnabled(*w)) << "the same inputs again change nothing";
}

// Clicking AltRepayment fills the remembered value, 700 at first; clicking StartDate replaces even
// typed text with today; closing stores AltRepayment's text for the next window.
TEST_F(BorrowDetailForm, ClicksFillTheAlternateRepaymentAndTodaysDate)
{
    auto w = open<TBorrowDetailForm>();
    ClickInto(*w->AltRepayment);
    EXPECT_EQ(w->AltRepayment->text(), "700");
    EXPECT_EQ(state.LastAltRepayment, "700");
    w->StartDate->setText("01/01/2020");
    ClickInto(*w->StartDate);
    EXPECT_EQ(w->StartDate->text(), "14/12/2026");
    w->AltRepayment->setText("650");
    w->close();
    EXPECT_EQ(state.LastAltRepayment, "650");
    auto again = open<TBorrowDetailForm>();
    ClickInto(*again->AltRepayment);
    EXPECT_EQ(again->AltRepayment->text(), "650");
}

TEST_F(BorrowDetailForm, CopiesTheSpecificationsAloneOrWithTheSchedule)
{
    auto w = open<TBorrowDetailForm>();
    FillDetail(*w, "10000", "5", "1");
    choose(*w->Period, DetailMonthly);
    w->CalcBtn->click();
    // Every line ends in CR LF, each value is followed by two tabs, and a dashed line closes the
    // block.
    const QString specs = "Reducing Interest\r\n"
                          "\r\n"
                          "LOAN  REQUIREMENTS\r\n"
                          "Loan Amount                      =  $10000\t\t\r\n"
                          "Rate of Interest ( % )          =  5%\t\t\r\n"
                          "Term ( Years )                    =  1Years\t\t\r\n"
                          "Repayment Frequency      =  Monthly\t\t\r\n"
                          "Alternate Repayment         =  $\t\t\r\n"
                          "Start Date                          =  01/01/2026\t\t\r\n"
                          "\r\n"
                          "LOAN  OUTCOMES\r\n"
                          "Number of Repayments    =  12.00\t\t\r\n"
                          "Repayment                        =  $$856.07\t\t\r\n"
                          "Total Interest Paid              =  $272.90\t\t\r\n"
                          "Average Interest                 =  $22.74\t\t\r\n"
                          "Average Annual Interest     =  $272.90\t\t\r\n"
                          "Total Repayment                =  $10,272.90\t\t\r\n"
                          "Loan Terminates                =  01/01/2027\t\t\r\n"
                          "------------------------------------------------------- \t\r\n";
    w->LoanSpecsBtn->click();
    EXPECT_EQ(services.memoryClipboard().text(), specs);
    EXPECT_TRUE(lime(*w->LoanSpecsBtn));
    EXPECT_FALSE(DetailOutputsEnabled(*w)) << "each output once per run";

    // Run again because copying disabled the outputs; the appended line shows that CopyBtn copies
    // the schedule as it stands, one CR LF per line after a blank line.
    w->CalcBtn->click();
    w->Borrowings->appendPlainText("Paid early\tthanks");
    w->CopyBtn->click();
    QString expected = specs + "\r\n";
    for (const QString& line : w->Borrowings->toPlainText().split('\n'))
        expected += line + "\r\n";
    EXPECT_EQ(services.memoryClipboard().text(), expected);
    EXPECT_TRUE(expected.endsWith("Paid early\tthanks\r\n"));
    EXPECT_FALSE(DetailOutputsEnabled(*w));
}

// TearDown fails if any scripted dialog was never shown.
TEST_F(BorrowDetailForm, MessagesForMissingDataBadDatesAndEndlessLoans)
{
    auto w = open<TBorrowDetailForm>();
    FillDetail(*w, "10000", "5", "1");
    choose(*w->Period, DetailMonthly);
    w->CalcBtn->click();
    w->EdTime->clear();
    services.scripted().expectMessage("Data is Missing");
    w->CalcBtn->click();
    EXPECT_TRUE(w->Borrowings->toPlainText().isEmpty());
    EXPECT_TRUE(DetailOutputsEnabled(*w));
    EXPECT_EQ(w->EdR->text(), "$856.07");

    w->EdTime->setText("1");
    w->StartDate->setText("Tuesday");
    // A start date that is not a date gets the error dialog, answered with Retry.
    services.scripted().expectError("ERROR : Check your Requirements", ModalResult::Retry);
    w->CalcBtn->click();
    EXPECT_EQ(w->Borrowings->toPlainText().split('\n').size(), 4) << "the header lines stay";
    EXPECT_TRUE(w->LoanTerminates->text().isEmpty());

    w->StartDate->setText("01/01/2026");
    w->AltRepayment->setText("20");
    // A repayment of 20 is below the 41.67 first-month interest, so the run stops after one
    // repayment and ends 31/01/2026.
    services.scripted().expectMessage("The repayment does not cover the interest, so the loan is never repaid.");
    w->CalcBtn->click();
    EXPECT_EQ(w->EdPays->text(), "1");
    EXPECT_EQ(w->LoanTerminates->text(), "31/01/2026");
}

TEST_F(BorrowDetailForm, PrintsTheSummaryWithTheScheduleOverItsPages)
{
    auto w = open<TBorrowDetailForm>();
    // 25 × 12 = 300 monthly repayments, enough for the schedule to run over more than three pages.
    FillDetail(*w, "225000", "6", "25");
    choose(*w->Period, DetailMonthly);
    w->CalcBtn->click();
    w->Borrowings->appendPlainText("Refinance in 2030");
    w->PrintBtn->click();
    ASSERT_EQ(viewer.count(), 1);
    const PreparedReport& report = viewer.last();
    EXPECT_EQ(report.name, "RptBorrowDetail");
    EXPECT_GT(report.pageCount(), 3);
    const PreparedPage first = *report.pages[0];
    EXPECT_EQ(first.firstNamed("Head")->lines.join(' '), "Detailed Borrowings / Reducing Interest");
    EXPECT_EQ(first.firstNamed("Principal")->lines.join(' '), "$225000");
    EXPECT_EQ(first.firstNamed("Bpays")->lines.join(' '), "300.00");
    EXPECT_TRUE(first.firstNamed("Picture1"));
    // Together the Details items of all pages must equal the schedule text line for line, appended
    // note included.
    QStringList printed;
    for (const PreparedPage& page : report.pages)
        for (const PreparedItem* item : page.itemsNamed("Details"))
            printed << item->lines;
    EXPECT_EQ(printed, w->Borrowings->toPlainText().split('\n'));
    // The last page's number equals the page count, for example "Page  4 of 4".
    EXPECT_TRUE(report.pages.back()->texts().contains(QString("Page  %1 of %1").arg(report.pageCount())));
    EXPECT_TRUE(lime(*w->PrintBtn));
    EXPECT_FALSE(DetailOutputsEnabled(*w));
}

} // namespace
