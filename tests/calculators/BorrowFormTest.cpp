/*
 * Drives the simple reducing-interest loan window: a frequency must be chosen before a run, a run
 * fills the outcome fields and enables the three output buttons, and editing an input disables
 * them again. It also covers the balance listing and its bound, a refused run, the summary report
 * and the inputs shared with the detailed window.
 */
#include "CalculatorFixture.h"
#include "calculators/TBorrowDetailForm.h"
#include "calculators/TBorrowForm.h"

namespace {

using BorrowForm = CalculatorFixture;

enum BorrowEntry { BorrowDaily, BorrowWeekly, BorrowFortnightly, BorrowMonthly };

void FillBorrow(TBorrowForm& w, const QString& principal, const QString& rate, const QString& term)
{
    w.EdPrinc->setText(principal);
    w.EdRate->setText(rate);
    w.EdTime->setText(term);
}

// The window offers these outputs only while its figures match its inputs.
bool OutputsEnabled(const TBorrowForm& w)
{
    return w.LoanSpecsBtn->isEnabled() && w.PrintBtn->isEnabled() && w.BorrowingsPrintBtn->isEnabled();
}

QString BorrowText(const PreparedPage& page, const char* object)
{
    const PreparedItem* item = page.firstNamed(object);
    return item ? item->lines.join('\n') : QStringLiteral("<none>");
}

// Until a frequency is chosen the list reads Select with selection -1, in red, and Calculate is
// disabled.
TEST_F(BorrowForm, OpensAskingForAFrequencyBeforeTheFirstRun)
{
    auto w = open<TBorrowForm>();
    EXPECT_EQ(w->windowTitle(), " Borrowings");
    EXPECT_EQ(w->Period->currentText(), "Select");
    EXPECT_EQ(w->Period->selected(), -1);
    EXPECT_EQ(w->Period->itemText(2), "Fortnightly");
    EXPECT_EQ(textColour(*w->Period), CalculatorFrame::Red);
    EXPECT_FALSE(w->CalcBtn->isEnabled());
    EXPECT_FALSE(OutputsEnabled(*w));
    choose(*w->Period, BorrowMonthly);
    EXPECT_TRUE(w->CalcBtn->isEnabled());
    EXPECT_EQ(textColour(*w->Period), QColor(Qt::black));
    EXPECT_EQ(w->CalcBtn->fontColor(), CalculatorFrame::Red);
}

TEST_F(BorrowForm, RunWritesTheLoanAndCopiesItsSpecifications)
{
    auto w = open<TBorrowForm>();
    FillBorrow(*w, "10000", "5", "5");
    // Choosing twice checks that the last choice is the one used.
    choose(*w->Period, BorrowFortnightly);
    choose(*w->Period, BorrowMonthly);
    w->CalcBtn->click();
    // Interest 1,322.74 over 60 repayments gives 1,322.74 / 60 = 22.05 each and 1,322.74 / 5 years
    // = 264.55 a year.
    EXPECT_EQ(w->EdPays->text(), "60.00");
    EXPECT_EQ(w->EdR->text(), "$188.71");
    EXPECT_EQ(w->EdInt->text(), "$1,322.74");
    EXPECT_EQ(w->EdAI->text(), "$22.05");
    EXPECT_EQ(w->EdAAI->text(), "$264.55");
    EXPECT_EQ(w->EdTot->text(), "$11,322.74");
    EXPECT_TRUE(OutputsEnabled(*w));
    EXPECT_TRUE(lime(*w->CalcBtn));

    w->LoanSpecsBtn->click();
    EXPECT_EQ(services.memoryClipboard().text(),
              "Reducing Interest\r\n"
              "\r\n"
              "LOAN  REQUIREMENTS\r\n"
              "Loan Amount                       =  $10000\t\t\r\n"
              "Rate of Interest ( % )          =  5%\t\t\r\n"
              "Term ( Years )                    =  5Years\t\t\r\n"
              "Repayment Frequency      =  Monthly\t\t\r\n"
              "\r\n"
              "LOAN  OUTCOMES\r\n"
              "Number of Repayments     =  60.00\t\t\r\n"
              "Repayment                         =  $188.71\t\t\r\n"
              "Total Interest Paid               =  $1,322.74\t\t\r\n"
              "Average Interest                 =  $22.05\t\t\r\n"
              "Average Annual Interest     =  $264.55\t\t\r\n"
              "Total Repayment                =  $11,322.74\t\t\r\n"
              "------------------------------------------------------ \t\r\n");
    EXPECT_TRUE(lime(*w->LoanSpecsBtn));
    EXPECT_EQ(w->CalcBtn->fontColor(), CalculatorFrame::Red);
    EXPECT_TRUE(OutputsEnabled(*w)) << "copying leaves the figures with their inputs";

    w->EdRate->setText("6");
    EXPECT_FALSE(OutputsEnabled(*w)) << "the figures no longer belong to the inputs";
}

TEST_F(BorrowForm, ListingPrintsTheBalanceOwedAfterEachRepaymentTheSameEachTime)
{
    auto w = open<TBorrowForm>();
    FillBorrow(*w, "10000", "5", "5");
    choose(*w->Period, BorrowMonthly);
    w->CalcBtn->click();
    w->BorrowingsPrintBtn->click();
    w->BorrowingsPrintBtn->click();
    ASSERT_EQ(viewer.count(), 2);
    // One line per repayment with the balance left after it, down to $0.00 on the 60th.
    EXPECT_EQ(w->Memo1.size(), 60);
    EXPECT_EQ(w->Memo1.first(), "    1         $9,833.33");
    EXPECT_EQ(w->Memo1.last(), "   60         $0.00");
    const PreparedPage page = *viewer.shown()[0].pages[0];
    EXPECT_EQ(BorrowText(page, "Head"), "Borrowings in Detail");
    EXPECT_EQ(BorrowText(page, "Loan"), "$10000 at 5%  interest  over 5 Years");
    EXPECT_EQ(BorrowText(page, "EdPmt"), "Repayment   $188.71");
    EXPECT_TRUE(page.firstNamed("Picture1"));
    QStringList printed;
    for (const PreparedPage& p : viewer.shown()[0].pages)
        for (const PreparedItem* item : p.itemsNamed("EdNoPaym"))
            printed << item->lines;
    EXPECT_EQ(printed, w->Memo1);
    // Printing twice gives the same first page.
    EXPECT_EQ(viewer.shown()[1].pages[0]->texts(), viewer.shown()[0].pages[0]->texts());
    EXPECT_TRUE(lime(*w->BorrowingsPrintBtn));

    // Weekly counts 365/7 repayments a year: 52 lines for a year.
    choose(*w->Period, BorrowWeekly);
    FillBorrow(*w, "10000", "5", "1");
    w->CalcBtn->click();
    EXPECT_EQ(w->EdPays->text(), "52.14");
    w->BorrowingsPrintBtn->click();
    EXPECT_EQ(w->Memo1.size(), 52);

    // A daily loan over a thousand years lists no more than the bound, and says so.
    choose(*w->Period, BorrowDaily);
    FillBorrow(*w, "1000", "5", "1000");
    w->CalcBtn->click();
    // Daily over 1000 years would be 365 × 1000 = 365,000 lines; the listing is cut at 40,000 with
    // this message.
    services.scripted().expectMessage("The listing stops at 40,000 lines.");
    w->BorrowingsPrintBtn->click();
    EXPECT_EQ(w->Memo1.size(), 40000);
}

TEST_F(BorrowForm, AFailedRunListsZeroBalancesAndPrintsItsSummary)
{
    auto w = open<TBorrowForm>();
    FillBorrow(*w, "10000", "5", "5");
    choose(*w->Period, BorrowMonthly);
    w->CalcBtn->click();
    // A zero rate is refused and clears the repayment; the listing that follows has a single
    // zero-balance line.
    w->EdRate->setText("0");
    services.scripted().expectError("ERROR : Check your Requirements", ModalResult::Retry);
    w->CalcBtn->click();
    EXPECT_TRUE(w->EdR->text().isEmpty());
    w->BorrowingsPrintBtn->click();
    EXPECT_EQ(w->Memo1, QStringList{"    1         $0.00"});

    w->EdRate->setText("5");
    w->CalcBtn->click();
    // The summary report RptBorrow gives each input and result its own named item, with its unit.
    w->PrintBtn->click();
    const PreparedPage page = *viewer.last().pages[0];
    EXPECT_EQ(viewer.last().name, "RptBorrow");
    EXPECT_EQ(BorrowText(page, "Head"), "Borrowings");
    EXPECT_EQ(BorrowText(page, "Principal"), "$10000");
    EXPECT_EQ(BorrowText(page, "Brate"), "5 %");
    EXPECT_EQ(BorrowText(page, "Btime"), "5 Years");
    EXPECT_EQ(BorrowText(page, "Bperiod"), "Monthly");
    EXPECT_EQ(BorrowText(page, "Br"), "$188.71");
    EXPECT_EQ(BorrowText(page, "Btot"), "$11,322.74");

    // A missing term is refused with a message and leaves the last run's figures in place.
    services.scripted().expectMessage("Data is Missing");
    w->EdTime->clear();
    w->CalcBtn->click();
    EXPECT_EQ(w->EdR->text(), "$188.71") << "a refused run changes nothing";
}

TEST_F(BorrowForm, BothLoanWindowsShareOneSetOfRememberedInputs)
{
    {
        // The detailed window's closing stores its inputs, including the term of 0.92 years set by
        // the alternate repayment; the simple window opens with them, and its own closing
        // overwrites them, an empty rate included.
        auto schedule = open<TBorrowDetailForm>();
        schedule->EdPrinc->setText("10000");
        schedule->EdRate->setText("5");
        schedule->EdTime->setText("1");
        choose(*schedule->Period, BorrowMonthly);
        schedule->AltRepayment->setText("1000");
        schedule->StartDate->setText("01/01/2026");
        schedule->CalcBtn->click();
        EXPECT_EQ(schedule->EdTime->text(), "0.92");
        schedule->close();
    }
    auto w = open<TBorrowForm>();
    EXPECT_EQ(w->EdPrinc->text(), "10000");
    EXPECT_EQ(w->EdTime->text(), "0.92") << "the term the alternate repayment needs";
    FillBorrow(*w, "2500", "", "3");
    w->close();
    EXPECT_EQ(state.settings.BAmtStr, "2500");
    EXPECT_EQ(state.settings.BRateStr, "");
    EXPECT_EQ(state.settings.BTermStr, "3");
}

} // namespace
