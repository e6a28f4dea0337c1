/*
 * Checks the annuity and borrowing formulas against closed forms recomputed here in long double,
 * for every frequency including no selection, and pins the exact texts of worked examples. Results
 * come back as Figures, a list of named field texts that also records failure. The tests parse
 * these texts back to numbers and compare them within half a unit of their last decimal. They also
 * check which fields a failed run had already written. A borrowing run also carries principal,
 * share and line count, which feed BorrowingsListing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/AnnuityFormulas.h"
#include "calculators/BorrowingRun.h"
#include "calculators/Frequency.h"

namespace {

// A result text back as a number: "$1,234.50" -> 1234.5.
long double FormulaShown(const QString& text)
{
    QString plain = text;
    plain.remove('$').remove(',');
    bool ok = false;
    // The value is parsed as a double and only widened on return, so comparisons carry at most
    // double precision.
    const double value = plain.toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return value;
}

// Inputs stay as typed text because the formulas parse it themselves; the case with surrounding
// blanks checks that blanks around a number are accepted.
struct FormulaCase {
    const char* amount;
    const char* rate;
    const char* term;
};

// Payments, moderate and tiny and large rates, whole and fractional terms.
const FormulaCase kFormulaCases[] = {
    {"100", "5", "10"},   {"1000", "6", "2"},    {"5000", "0.01", "3"}, {"250", "25", "30"},
    {"100", "5", "2.5"},  {"777", "3.3", "1.1"}, {"10000", "12", "0.25"}, {" 20000 ", "7", "3"},
};

// Each shown figure within half a unit of its last decimal of the long-double value.
void ExpectFigure(const Figures& figures, const char* field, long double exact, int decimals,
                  const std::string& where)
{
    const QString text = figures.text(field);
    ASSERT_FALSE(text.isEmpty()) << field << " " << where;
    // Half a unit of the last shown decimal, plus a relative share for large values. With 2
    // decimals and 15,528 that is 0.005 + 0.0000155.
    const long double tolerance = 0.5L * std::pow(10.0L, -decimals) + 1e-9L * std::fabs(exact);
    EXPECT_LE(std::fabs(FormulaShown(text) - exact), tolerance)
        << field << " " << text.toStdString() << " vs " << double(exact) << " " << where;
}

TEST(Formulas, EachAgreesWithItsLongDoubleClosedFormOverEveryFrequency)
{
    const FrequencyList list = FrequencyList::Annuity();
    // Index -1 is the entry used when nothing is selected, so it is tested with the others.
    for (int index = -1; index < list.count(); ++index) {
        const long double f = list.at(index).perYear;
        for (const FormulaCase& c : kFormulaCases) {
            const CalcInputs in{c.amount, c.rate, c.term, double(f)};
            const std::string where = std::string(c.amount) + "/" + c.rate + "/" + c.term + " f=" +
                                      std::to_string(double(f));
            const long double a = QString(c.amount).toDouble(), r = QString(c.rate).toDouble(),
                              t = QString(c.term).toDouble();
            // Per-period rate, number of periods and growth factor. For example, 5% monthly over
            // 10 years gives i = 0.05/12 ≈ 0.004167, n = 120 and g ≈ 1.647.
            const long double i = r / (100 * f), n = f * t, g = std::pow(1 + i, n);

            const Figures rising = AnnuityFormulas::Rising(in);
            ASSERT_FALSE(rising.failed()) << where;
            // Future value of a payment a made every period. With the numbers above, (g − 1)/i ×
            // 100 ≈ 15,528.
            const long double fv = (g - 1) / i * a;
            // n is checked to 1e-9 rather than to a shown decimal, so the count text keeps its
            // fraction, such as 4.4 for 1.1 years quarterly.
            EXPECT_NEAR(double(FormulaShown(rising.text("EdPays"))), double(n), 1e-9) << where;
            ExpectFigure(rising, "EdFV", fv, 0, where);
            ExpectFigure(rising, "EdInputs", n * a, 0, where);
            ExpectFigure(rising, "EdIR", fv - n * a, 0, where);
            ExpectFigure(rising, "EdAI", n * a / t, 0, where);
            ExpectFigure(rising, "EdAIR", (fv - n * a) / t, 0, where);

            const Figures sinking = AnnuityFormulas::Sinking(in);
            ASSERT_FALSE(sinking.failed()) << where;
            // The level payment that builds up a by the end. Interest is the part of a not paid
            // in, a − n × pmt.
            const long double pmt = i * a / (g - 1), interest = a - n * pmt;
            ExpectFigure(sinking, "EdPMT", pmt, 2, where);
            ExpectFigure(sinking, "EdInt", interest, 2, where);
            ExpectFigure(sinking, "EdAI", interest / n, 2, where);
            ExpectFigure(sinking, "EdAAI", interest / t, 2, where);
            ExpectFigure(sinking, "EdTI", n * pmt, 2, where);

            const Figures invest = AnnuityFormulas::Investing(in);
            ASSERT_FALSE(invest.failed()) << where;
            // A single sum left to grow, total = a × g. This has no division by i, which is why
            // investing also works at a zero rate.
            const long double total = a * g;
            ExpectFigure(invest, "EdTot", total, 2, where);
            ExpectFigure(invest, "EdInt", total - a, 2, where);
            ExpectFigure(invest, "EdAI", (total - a) / n, 2, where);
            ExpectFigure(invest, "EdR", total / n, 2, where);
            ExpectFigure(invest, "EdAAI", (total - a) / t, 2, where);
        }
    }
}

TEST(Formulas, BorrowingAgreesWithItsClosedFormOverTheLoanList)
{
    const FrequencyList list = FrequencyList::Loan("Fortnightly");
    for (int index = -1; index < list.count(); ++index) {
        const long double f = list.at(index).perYear;
        for (const FormulaCase& c : kFormulaCases) {
            const std::string where = std::string(c.amount) + "/" + c.rate + "/" + c.term + " f=" +
                                      std::to_string(double(f));
            const BorrowingRun run = BorrowingRun::Compute({c.amount, c.rate, c.term, double(f)});
            ASSERT_FALSE(run.figures.failed()) << where;
            const long double p = QString(c.amount).toDouble(), r = QString(c.rate).toDouble(),
                              t = QString(c.term).toDouble();
            const long double i = r / (100 * f), n = f * t;
            // Level repayment of a loan p. For example, 10,000 at 5% monthly over 5 years gives i
            // ≈ 0.004167, n = 60 and about 188.71 a period.
            const long double pmt = i / (1 - std::pow(1 + i, -n)) * p;
            ExpectFigure(run.figures, "EdPays", n, 2, where);
            ExpectFigure(run.figures, "EdR", pmt, 2, where);
            ExpectFigure(run.figures, "EdInt", n * pmt - p, 2, where);
            ExpectFigure(run.figures, "EdAI", (n * pmt - p) / n, 2, where);
            ExpectFigure(run.figures, "EdAAI", (n * pmt - p) / t, 2, where);
            ExpectFigure(run.figures, "EdTot", n * pmt, 2, where);
            // share is the principal spread evenly over the periods, p / n, and lines is n rounded
            // to a whole number of listing lines.
            EXPECT_NEAR(run.share, double(p / n), 1e-9 * double(p)) << where;
            EXPECT_EQ(run.lines, std::round(double(n))) << where;
        }
    }
}

struct ExampleCase {
    const char* name;
    Figures figures;
    std::vector<std::pair<const char*, const char*>> shown;
};

TEST(Formulas, TheWorkedExamplesShowTheirTexts)
{
    const FrequencyList annuity = FrequencyList::Annuity();
    const FrequencyList loan = FrequencyList::Loan("Fortnightly");
    // In the annuity list, entries 1, 2, 3 and 5 are weekly, monthly, quarterly and yearly. In the
    // loan list used below, 1 is weekly and 3 is monthly.
    const double monthly = annuity.at(2).perYear, yearly = annuity.at(5).perYear;
    // With yearly payments the count equals the term, so the per-payment and per-year interest are
    // both 2,049.54 / 10 = 204.95. The weekly cases show that the two lists differ: 2.5 annuity
    // years give 130 payments (52 a year), while one loan year gives 52.14, about 365 / 7.
    const ExampleCase cases[] = {
        {"rising",
         AnnuityFormulas::Rising({"100", "5", "10", monthly}),
         {{"EdPays", "120"}, {"EdFV", "15,528"}, {"EdInputs", "12,000"}, {"EdIR", "3,528"}, {"EdAI", "1,200"},
          {"EdAIR", "353"}}},
        {"sinking",
         AnnuityFormulas::Sinking({"10000", "5", "10", yearly}),
         {{"EdPays", "10"}, {"EdPMT", "795.05"}, {"EdTI", "7,950.46"}, {"EdInt", "2,049.54"}, {"EdAI", "204.95"},
          {"EdAAI", "204.95"}}},
        {"investing",
         AnnuityFormulas::Investing({"1000", "6", "2", monthly}),
         {{"EdTot", "1,127.16"}, {"EdInt", "127.16"}, {"EdPays", "24"}, {"EdAI", "5.30"}, {"EdR", "46.96"},
          {"EdAAI", "63.58"}}},
        {"investing at no interest",
         AnnuityFormulas::Investing({"1000", "0", "2", monthly}),
         {{"EdTot", "1,000.00"}, {"EdInt", "0.00"}}},
        {"weekly over 2.5 years", AnnuityFormulas::Rising({"100", "5", "2.5", annuity.at(1).perYear}),
         {{"EdPays", "130"}}},
        {"quarterly over 1.1 years", AnnuityFormulas::Sinking({"100", "5", "1.1", annuity.at(3).perYear}),
         {{"EdPays", "4.4"}}},
        {"borrowing",
         BorrowingRun::Compute({"10000", "5", "5", loan.at(3).perYear}).figures,
         {{"EdPays", "60.00"}, {"EdR", "$188.71"}, {"EdInt", "$1,322.74"}, {"EdAI", "$22.05"},
          {"EdAAI", "$264.55"}, {"EdTot", "$11,322.74"}}},
        {"borrowing weekly", BorrowingRun::Compute({"10000", "5", "1", loan.at(1).perYear}).figures,
         {{"EdPays", "52.14"}}},
    };
    for (const ExampleCase& c : cases) {
        EXPECT_FALSE(c.figures.failed()) << c.name;
        for (const auto& [field, text] : c.shown)
            EXPECT_EQ(c.figures.text(field), text) << c.name << " " << field;
    }
}

// Which fields a failing run wrote before it stopped; nothing shown is ever NAN or INF.
TEST(Formulas, FailuresStopAtTheirStepAndShowNoInfinity)
{
    const double monthly = 12;
    const struct {
        const char* name;
        Figures figures;
        // The fields a run had set when it stopped, in order. A zero rate fails at the first
        // division by i, while a zero term first writes the figures that need no division by t or
        // n.
        QStringList written;
    } cases[] = {
        {"rising, zero rate", AnnuityFormulas::Rising({"100", "0", "10", monthly}), {}},
        {"sinking, zero rate", AnnuityFormulas::Sinking({"100", "0", "10", monthly}), {}},
        {"rising, zero term",
         AnnuityFormulas::Rising({"100", "5", "0", monthly}),
         {"EdPays", "EdFV", "EdInputs", "EdIR"}},
        {"sinking, zero term", AnnuityFormulas::Sinking({"100", "5", "0", monthly}), {}},
        {"investing, zero term", AnnuityFormulas::Investing({"1000", "6", "0", monthly}),
         {"EdTot", "EdInt", "EdPays"}},
        {"a percent sign", AnnuityFormulas::Rising({"100", "5%", "10", monthly}), {}},
        {"thousands separators", AnnuityFormulas::Investing({"1,000", "5", "10", monthly}), {}},
        {"a currency sign", AnnuityFormulas::Investing({"$1000", "5", "10", monthly}), {}},
        {"blanks only", AnnuityFormulas::Sinking({"  ", "5", "10", monthly}), {}},
        {"read as infinite", AnnuityFormulas::Investing({"1E400", "5", "10", monthly}), {}},
        {"a growth that overflows", AnnuityFormulas::Investing({"1000", "500", "1000", 365}), {}},
        {"a product that overflows", AnnuityFormulas::Investing({"1E307", "100", "10", 1}), {}},
        {"borrowing, zero rate", BorrowingRun::Compute({"10000", "0", "5", monthly}).figures, {}},
        {"borrowing, zero term", BorrowingRun::Compute({"10000", "5", "0", monthly}).figures, {}},
        {"borrowing, 1E400", BorrowingRun::Compute({"10000", "1E400", "5", monthly}).figures, {}},
    };
    // Investing with t = 0 writes a total of 1,000, interest of 0 and 0 payments, then stops when
    // dividing by n = 0. Inputs with a percent sign, separators, a currency sign or only blanks,
    // and values that overflow to infinity, write nothing.
    for (const auto& c : cases) {
        EXPECT_TRUE(c.figures.failed()) << c.name;
        QStringList written;
        for (const Figures::Figure& figure : c.figures.list()) {
            written << figure.field;
            EXPECT_FALSE(figure.text.contains("NAN") || figure.text.contains("INF")) << c.name;
        }
        EXPECT_EQ(written, c.written) << c.name;
    }
}

TEST(Formulas, BorrowingKeepsNothingFromAFailedRun)
{
    // A zero rate fails, and a failed run must zero every figure the listing would use.
    const BorrowingRun run = BorrowingRun::Compute({"10000", "0", "5", 12});
    EXPECT_EQ(run.principal, 0);
    EXPECT_EQ(run.share, 0);
    EXPECT_EQ(run.repayment, 0);
    EXPECT_EQ(run.lines, 0);
}

TEST(Formulas, TheListingTakesTheSameShareOffEachLine)
{
    const BorrowingRun run = BorrowingRun::Compute({"10000", "5", "5", 12});
    // With p = 10,000 and n = 60 the share is 166.67. Each line shows the balance after one more
    // share comes off: 9,833.33, then 9,666.67, and so on down to 0.00.
    const QStringList lines = BorrowingsListing::Lines(run.principal, run.share, run.lines);
    ASSERT_EQ(lines.size(), 60);
    EXPECT_EQ(lines[0], "    1         $9,833.33");
    EXPECT_EQ(lines[1], "    2         $9,666.67");
    EXPECT_EQ(lines[58], "   59         $166.67");
    EXPECT_EQ(lines[59], "   60         $0.00");
    EXPECT_EQ(BorrowingsListing::Lines(run.principal, run.share, run.lines), lines) << "the same every time";

    // Line 1 is written also for no lines; a listing beyond the bound is cut and says so.
    bool cut = true;
    // cut was set true beforehand, so this call is seen to clear it.
    EXPECT_EQ(BorrowingsListing::Lines(0, 0, 0, &cut), QStringList{"    1         $0.00"});
    EXPECT_FALSE(cut);
    // A share of 1 against a line count of 1e12 would run far past MaxLines. The result holds
    // exactly MaxLines lines, and cut is set.
    EXPECT_EQ(BorrowingsListing::Lines(1e6, 1, 1e12, &cut).size(), BorrowingsListing::MaxLines);
    EXPECT_TRUE(cut);
}

} // namespace
