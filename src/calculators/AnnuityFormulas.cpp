/*
 * Evaluates the three annuity formulas of the calculator windows from one shared reading of the
 * inputs. Read turns the input texts into numbers and derives the rate per period, the payment
 * count and the growth factor g. Every arithmetic step passes through Checked or CheckedPower.
 * Each formula runs inside Figures::run and adds named result fields, each with its display
 * format.
 */
#include "calculators/AnnuityFormulas.h"

#include "calculators/CheckedNumber.h"

namespace {

struct Periods {
    double amount = 0;
    double term = 0;
    double rate = 0; // per period
    double count = 0;
    double growth = 0; // (1 + rate)^count
};

Periods Read(const CalcInputs& inputs)
{
    Periods p;
    const double yearly = CalcNumber(inputs.rate);
    p.term = CalcNumber(inputs.term);
    p.amount = CalcNumber(inputs.amount);
    // Example: a yearly rate of 6 with perYear 12 gives i = 6 / 1200 = 0.005; a term of 10 then
    // gives a count of 120 and g = 1.005^120 ≈ 1.8194.
    p.rate = Checked(yearly / (100.0 * inputs.perYear));
    // The count may be fractional; a term of 1.1 with perYear 12 gives 13.2.
    p.count = Checked(inputs.perYear * p.term);
    p.growth = CheckedPower(1.0 + p.rate, p.count);
    return p;
}

} // namespace

namespace AnnuityFormulas {

Figures Rising(const CalcInputs& inputs)
{
    Figures out;
    out.run([&] {
        const Periods p = Read(inputs);
        const double pmt = p.amount;
        // With PMT 100 and the example above, FV = 0.8194 / 0.005 x 100 ≈ 16,388; EdInputs is the
        // 12,000 paid in and EdIR the ≈ 4,388 of interest.
        const double fv = Checked((p.growth - 1.0) / p.rate * pmt);
        const FigureFormat whole = FigureFormat::Number(14, 0);
        out.add("EdPays", p.count, FigureFormat::General());
        out.add("EdFV", fv, whole);
        out.add("EdInputs", p.count * pmt, whole);
        out.add("EdIR", fv - p.count * pmt, whole);
        // The two averages are per year: they divide by the term, not by the payment count.
        out.add("EdAI", p.count * pmt / p.term, whole);
        out.add("EdAIR", (fv - p.count * pmt) / p.term, whole);
    });
    return out;
}

Figures Sinking(const CalcInputs& inputs)
{
    Figures out;
    out.run([&] {
        const Periods p = Read(inputs);
        const double fv = p.amount;
        // With FV 10,000, i = 0.005 and g ≈ 1.8194, PMT ≈ 61.02, so 120 payments total ≈ 7,322
        // (EdTI) and interest ≈ 2,678.
        const double pmt = Checked(p.rate * fv / (p.growth - 1.0));
        const double interest = fv - p.count * pmt;
        out.add("EdPays", p.count, FigureFormat::General());
        out.add("EdPMT", pmt, FigureFormat::Number(14, 2));
        out.add("EdInt", interest, FigureFormat::Number(11, 2));
        // EdAI is the interest per payment (divided by count); EdAAI is the interest per year
        // (divided by term).
        out.add("EdAI", interest / p.count, FigureFormat::Number(11, 2));
        out.add("EdAAI", interest / p.term, FigureFormat::Number(11, 2));
        out.add("EdTI", p.count * pmt, FigureFormat::Number(14, 2));
    });
    return out;
}

Figures Investing(const CalcInputs& inputs)
{
    Figures out;
    out.run([&] {
        const Periods p = Read(inputs);
        const double principal = p.amount;
        // A principal of 1,000 with g ≈ 1.8194 grows to ≈ 1,819.40, of which ≈ 819.40 is interest;
        // EdR divides the total by the payment count.
        const double total = Checked(principal * p.growth);
        out.add("EdTot", total, FigureFormat::Number(14, 2));
        out.add("EdInt", total - principal, FigureFormat::Number(11, 2));
        out.add("EdPays", p.count, FigureFormat::General());
        out.add("EdAI", (total - principal) / p.count, FigureFormat::Number(11, 2));
        out.add("EdR", total / p.count, FigureFormat::Number(11, 2));
        out.add("EdAAI", (total - principal) / p.term, FigureFormat::Number(11, 2));
    });
    return out;
}

} // namespace AnnuityFormulas
