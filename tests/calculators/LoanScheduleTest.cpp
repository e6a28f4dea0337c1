/*
 * Builds loan repayment schedules from typed inputs and checks the result figures, the text
 * listing and the row data against each other. Schedule() passes principal, rate, term, an
 * optional alternate repayment and a start date, with one entry of the loan frequency list, to
 * LoanSchedule::Build. The result carries Figures, the text (four header lines, then one line per
 * row), the rows and a stop reason. The tests trace worked loans, column totals at each frequency,
 * due-date steps, runs that stop at a bound and inputs that fail.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <cmath>

#include "calculators/Frequency.h"
#include "calculators/LoanSchedule.h"

namespace {

const FrequencyList kLoanList = FrequencyList::Loan("Fortnigjtly");
enum LoanEntry { Daily, Weekly, Fortnightly, Monthly, Quarterly, HalfYearly, Yearly };

LoanSchedule Schedule(const char* principal, const char* rate, const char* term, int entry,
                      const char* alt = "", const char* start = "01/01/2026")
{
    return LoanSchedule::Build({principal, rate, term, alt, start, kLoanList.at(entry)});
}

QStringList ScheduleLines(const LoanSchedule& s)
{
    // A trailing newline would leave an empty last element. It is dropped so that counts equal
    // four header lines plus the rows.
    QStringList lines = s.text.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

TEST(LoanSchedule, MonthlyYearLoanListsTwelveRowsFromTheStartDate)
{
    // 10,000 at 5% monthly: the first row's interest is 10,000 × 0.05 / 12 = 41.67. The repayment
    // of 856.07 then pays 814.41 off, leaving 9,185.59.
    const LoanSchedule s = Schedule("10000", "5", "1", Monthly);
    ASSERT_FALSE(s.failed());
    EXPECT_EQ(s.figures.text("EdPays"), "12.00");
    EXPECT_EQ(s.figures.text("EdR"), "$856.07");
    EXPECT_EQ(s.figures.text("EdInt"), "$272.90");
    EXPECT_EQ(s.figures.text("EdTot"), "$10,272.90");
    EXPECT_EQ(s.figures.text("LoanTerminates"), "01/01/2027");
    EXPECT_EQ(s.stop, LoanSchedule::Stop::Repaid);
    EXPECT_TRUE(s.stopMessage().isEmpty());

    const QStringList lines = ScheduleLines(s);
    ASSERT_EQ(lines.size(), 4 + 12);
    EXPECT_EQ(lines[0], " Loan = $10,000.00 at 5%  Interest  over 1 Years");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], " #    /    Due     /     Principal   + Interest  -  Repayment  /  Paid    /    Owed   /  "
                        "Int to Date");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "1      01/01/2026   $10,000.00 + $41.67    - $856.07      $814.41     $9,185.59    $41.67");
    EXPECT_TRUE(lines[5].startsWith("2      31/01/2026   $9,185.59 + "));
    EXPECT_TRUE(lines[6].startsWith("3      02/03/2026   "));
    EXPECT_TRUE(lines[15].startsWith("12     01/12/2026   "));
    EXPECT_LT(std::fabs(s.rows.back().owed), 0.005);
}

TEST(LoanSchedule, AlternateRepaymentSetsTermAndTotalsFromTheRowsListed)
{
    // With 1,000 a month instead of 856.07, the loan is cleared in 11 rows, overpaying by 764.05
    // in the last one. The term becomes 11/12 ≈ 0.92 years and the total 11 × 1,000.
    const LoanSchedule s = Schedule("10000", "5", "1", Monthly, "1000");
    ASSERT_FALSE(s.failed());
    ASSERT_EQ(s.rows.size(), 11u);
    EXPECT_NEAR(s.rows.back().owed, -764.05, 0.005);
    EXPECT_TRUE(ScheduleLines(s).last().contains("-$764.05"));
    EXPECT_EQ(s.figures.text("EdR"), "1000");
    EXPECT_EQ(s.figures.text("EdPays"), "11");
    EXPECT_EQ(s.figures.text("EdTot"), "$11,000.00");
    EXPECT_EQ(s.figures.text("EdTime"), "0.92");
    // The interest of the rows listed, not of the balance after the last one.
    EXPECT_EQ(s.figures.text("EdInt"), "$235.95");
    // Per payment this is 235.95 / 11 = 21.45, and per year 235.95 / (11/12) = 257.40.
    EXPECT_EQ(s.figures.text("EdAI"), "$21.45");
    EXPECT_EQ(s.figures.text("EdAAI"), "$257.40");
    EXPECT_EQ(s.figures.text("LoanTerminates"), "01/12/2026");
    // The first row pays 1,000 − 41.67 = 958.33 off the principal.
    EXPECT_TRUE(ScheduleLines(s)[4].contains(" - 1000         $958.33"));
}

// Loans of a whole number of repayments at every frequency: the columns add
// up to the results and the loan ends at zero.
TEST(LoanSchedule, ColumnsAddUpForLoansOfWholeRepayments)
{
    const struct {
        const char* principal;
        const char* rate;
        const char* term;
        int entry;
        std::size_t rows;
    } cases[] = {
        {"20000", "7", "3", Monthly, 36},      {"225000", "6", "25", Monthly, 300}, {"5000", "9", "1", Daily, 365},
        {"12000", "4.5", "7", Weekly, 365},    {"8000", "6", "14", Fortnightly, 365},
        {"50000", "8", "2", Quarterly, 8},     {"3000", "12", "3", HalfYearly, 6},
        {"100000", "3.25", "10", Yearly, 10},  {"10000", "0.01", "1", Monthly, 12},
        {"1000", "60", "2", Monthly, 24},
    };
    // Row counts follow from the frequency. One year daily gives 365, and seven years weekly and
    // fourteen years fortnightly also give 365, so those entries count 365/7 and 365/14 per year.
    for (const auto& c : cases) {
        const LoanSchedule s = Schedule(c.principal, c.rate, c.term, c.entry);
        const std::string where = std::string(c.principal) + " " + c.rate + "% " + c.term;
        ASSERT_FALSE(s.failed()) << where;
        EXPECT_EQ(s.rows.size(), c.rows) << where;
        double interest = 0, paid = 0;
        for (const ScheduleRow& row : s.rows) {
            interest += row.interest;
            paid += row.paid;
        }
        QString shownInterest = s.figures.text("EdInt");
        // The summed interest column must match the shown total interest within a cent, and the
        // principal-paid column must add up to the loan.
        EXPECT_NEAR(interest, shownInterest.remove('$').remove(',').toDouble(), 0.01) << where;
        EXPECT_NEAR(paid, QString(c.principal).toDouble(), 0.01) << where;
        EXPECT_LT(std::fabs(s.rows.back().owed), 0.005) << where;
        EXPECT_NEAR(s.rows.back().interestToDate, interest, 0.01) << where;
    }
}

TEST(LoanSchedule, WideFiguresAreWrittenWholeAndTheRowRunsOn)
{
    const LoanSchedule s = Schedule("225000", "6", "25", Monthly);
    const QStringList lines = ScheduleLines(s);
    // 225,000 at 6% monthly: the first interest is 1,125.00 and the balance 224,675.32. Figures
    // are written in full even where they overrun their column, and the rest of the row runs on
    // after them.
    EXPECT_TRUE(lines[4].contains("  $224,675.32   $1,125.00")) << lines[4].toStdString();
    EXPECT_TRUE(lines[5].contains("   $224,675.32 + ")) << lines[5].toStdString();
}

TEST(LoanSchedule, DueDatesDoNotDriftAndNothingSelectedIsMonthly)
{
    // A monthly step is 365/12 ≈ 30.42 days. The second row lands 30 days on, and row 24 must land
    // exactly 730 days on, so the rounding of each step does not add up over the rows.
    const LoanSchedule s = Schedule("10000", "5", "3", Monthly);
    ASSERT_GE(s.rows.size(), 25u);
    EXPECT_EQ(s.rows[24].due, QDate(2028, 1, 1));
    EXPECT_EQ(s.rows[1].due, QDate(2026, 1, 31));
    EXPECT_EQ(LoanSchedule::StepsAfter(QDate(2026, 1, 1), 12, 365.0 / 12), QDate(2027, 1, 1));
    // Index -1, no selection, is treated as monthly: 365/12 days and 12 per year.
    EXPECT_DOUBLE_EQ(kLoanList.at(-1).days, 365.0 / 12);
    EXPECT_DOUBLE_EQ(kLoanList.at(-1).perYear, 12);
    const LoanSchedule weekly = Schedule("10000", "5", "1", Weekly);
    EXPECT_EQ(weekly.rows[1].due, QDate(2026, 1, 8));
}

TEST(LoanSchedule, ZeroPrincipalsAndUncoveredInterestEndWithoutAHang)
{
    const LoanSchedule zero = Schedule("0", "5", "1", Monthly);
    ASSERT_FALSE(zero.failed());
    ASSERT_EQ(zero.rows.size(), 1u);
    EXPECT_TRUE(ScheduleLines(zero)[4].startsWith("1      01/01/2026   $0.00 + $0.00 "));

    const LoanSchedule zeroPoint = Schedule("0.0", "5", "1", Monthly);
    EXPECT_FALSE(zeroPoint.failed());
    EXPECT_EQ(zeroPoint.rows.size(), 1u);

    // A repayment of 0 never reduces the balance. The schedule lists one row, stops with
    // NeverRepaid and ends the term one monthly step after the start.
    const LoanSchedule nothingPaid = Schedule("10000", "5", "1", Monthly, "0");
    ASSERT_FALSE(nothingPaid.failed());
    EXPECT_EQ(nothingPaid.rows.size(), 1u);
    EXPECT_EQ(nothingPaid.stop, LoanSchedule::Stop::NeverRepaid);
    EXPECT_EQ(nothingPaid.stopMessage(), "The repayment does not cover the interest, so the loan is never repaid.");
    EXPECT_EQ(nothingPaid.figures.text("EdPays"), "1");
    EXPECT_EQ(nothingPaid.figures.text("LoanTerminates"), "31/01/2026");

    QElapsedTimer timer;
    timer.start();
    // Just above the daily interest: far more repayments than the bound.
    const LoanSchedule endless = Schedule("1000000", "1", "1", Daily, "27.4");
    // 1,000,000 at 1% accrues about 27.397 a day, so 27.4 repays only about 0.003 a day. The run
    // stops at MaxRows, 40,000 rows, with RowLimit, and the figures count only the rows listed.
    EXPECT_FALSE(endless.failed());
    EXPECT_EQ(endless.rows.size(), std::size_t(LoanSchedule::MaxRows));
    EXPECT_EQ(endless.stop, LoanSchedule::Stop::RowLimit);
    EXPECT_EQ(endless.stopMessage(), "The schedule stops at 40,000 repayments.");
    EXPECT_EQ(endless.figures.text("EdPays"), "40000");
    EXPECT_EQ(ScheduleLines(endless).size(), 4 + LoanSchedule::MaxRows);
}

TEST(LoanSchedule, FailuresKeepWhatWasMadeBeforeThem)
{
    // A start date that does not exist fails after the header and the repayment figure were made,
    // and before any row.
    const LoanSchedule badDate = Schedule("10000", "5", "1", Monthly, "", "31/02/2026");
    EXPECT_TRUE(badDate.failed());
    EXPECT_EQ(ScheduleLines(badDate).size(), 4) << "the header lines stay";
    EXPECT_EQ(badDate.figures.text("EdR"), "$856.07");
    EXPECT_TRUE(badDate.rows.empty());

    // These failures come before the schedule begins, so they leave no text at all: a zero rate or
    // term with no alternate, an empty principal, an alternate with a separator, a percent sign,
    // or an infinite principal.
    for (const auto& [rate, term, alt, principal] :
         {std::tuple{"0", "1", "", "10000"}, std::tuple{"5", "0", "", "10000"}, std::tuple{"5", "1", "", ""},
          std::tuple{"5", "1", "1,000", "10000"}, std::tuple{"5%", "1", "", "10000"},
          std::tuple{"5", "1", "", "1E400"}}) {
        const LoanSchedule s = Schedule(principal, rate, term, Monthly, alt);
        EXPECT_TRUE(s.failed()) << rate << " " << term << " " << alt << " " << principal;
        EXPECT_TRUE(s.text.isEmpty());
        for (const Figures::Figure& f : s.figures.list())
            EXPECT_FALSE(f.text.contains("NAN") || f.text.contains("INF"));
    }
    // With an alternate repayment a zero rate needs no formula.
    const LoanSchedule interestFree = Schedule("10000", "0", "1", Monthly, "1000");
    EXPECT_FALSE(interestFree.failed());
    // With 1,000 a month and no interest, 10,000 is paid off in exactly 10 rows.
    EXPECT_EQ(interestFree.rows.size(), 10u);
    // A balance that overflows fails the run instead of listing INF.
    EXPECT_TRUE(Schedule("1E308", "900", "1", Yearly, "1").failed());
}

} // namespace
