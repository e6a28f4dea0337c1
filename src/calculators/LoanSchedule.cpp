/*
 * Builds a loan's repayment schedule as rows and as report text. Build takes the repayment from
 * LoanFormula, or takes a typed alternate repayment and derives the totals from the rows. addRows
 * then steps the balance period by period, appendRow writes each row's line, and the stop reason
 * is kept for stopMessage.
 */
#include "calculators/LoanSchedule.h"

#include <cmath>

#include "calculators/CalcFailure.h"
#include "calculators/CheckedNumber.h"
#include "calculators/LoanFormula.h"
#include "common/DateTimeText.h"
#include "common/NumberText.h"

namespace {

const QString kHeader = QStringLiteral(
    " #    /    Due     /     Principal   + Interest  -  Repayment  /  Paid    /    Owed   /  Int to Date");

// A value left-aligned in its column; a longer one is written whole and the
// row runs on, so no figure is ever cut short.
QString Padded(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), false);
}

QDate ParsedDate(const QString& text)
{
    QDate date;
    if (!TryStrToDate(text, date))
        throw CalcFailure();
    return date;
}

} // namespace

QDate LoanSchedule::StepsAfter(const QDate& start, double steps, double days)
{
    // The offset is rounded to six decimals before flooring, so a product such as 12 × 365 / 12
    // that lands a hair under 365 still counts 365 days; 3 × 365 / 12 = 91.25 counts 91.
    const double offset = std::round(Checked(steps * days) * 1e6) / 1e6;
    const double whole = std::floor(offset);
    // QDate covers millions of years; beyond that no calendar day exists.
    if (std::fabs(whole) > 1e9)
        throw CalcFailure();
    const QDate day = start.addDays(qint64(whole));
    if (!day.isValid())
        throw CalcFailure();
    return day;
}

LoanSchedule LoanSchedule::Build(const ScheduleInputs& in)
{
    LoanSchedule s;
    s.figures.run([&] {
        // A principal typed exactly as "0" computes as 1e-10; any other text goes through
        // CalcNumber.
        const double principal = in.principal == QLatin1String("0") ? 0.0000000001 : CalcNumber(in.principal);
        const double rate = CalcNumber(in.rate);
        const double term = CalcNumber(in.term);
        const double perYear = in.frequency.perYear;
        const double days = in.frequency.days;
        double repayment = 0;
        QString repaymentText;
        if (in.altRepayment.isEmpty()) {
            const LoanFormula loan = LoanFormula::Compute(principal, rate, term, perYear);
            loan.addResults(s.figures);
            repayment = loan.repayment;
            repaymentText = s.figures.text("EdR");
        } else {
            repayment = CalcNumber(in.altRepayment);
            s.figures.addText("EdR", in.altRepayment);
            repaymentText = in.altRepayment;
        }
        const FigureFormat money = FigureFormat::Money(11, 2);
        s.text = QStringLiteral(" Loan = ") + money.text(principal) + " at " + in.rate + "%  Interest  over " +
                 in.term + " Years\n\n" + kHeader + "\n\n";
        // The start date is read after the loan figures are written, so a bad date fails the run
        // with those figures kept.
        const QDate start = ParsedDate(in.startDate);
        // The rate per period is the yearly percent over the payments per year: 12 % monthly gives
        // 0.01.
        s.addRows(principal, repayment, repaymentText, Checked(rate / 100.0 * (1.0 / perYear)), days, start);

        const double rows = double(s.rows.size());
        if (!in.altRepayment.isEmpty()) {
            const double interest = s.rows.back().interestToDate;
            // With a typed repayment the term follows from the rows: 24 monthly rows give 24 ×
            // (365 / 12) / 365 = 2 years.
            const double years = rows * days / 365.0;
            s.figures.addText("EdPays", IntToStr(qint64(s.rows.size())));
            s.figures.add("EdInt", interest, money);
            s.figures.add("EdAI", interest / rows, money);
            s.figures.add("EdAAI", interest / years, money);
            s.figures.add("EdTot", rows * repayment, FigureFormat::Money(14, 2));
            s.figures.add("EdTime", years, FigureFormat::Number(11, 2));
        }
        // The first row is due on the start date, so the date that many steps after it is one step
        // past the last due date.
        s.terminates = StepsAfter(start, rows, days);
        s.figures.addText("LoanTerminates", DateToStr(s.terminates));
    });
    return s;
}

void LoanSchedule::addRows(double principal, double repayment, const QString& repaymentText,
                           double periodRate, double days, const QDate& start)
{
    rows.reserve(std::size_t(std::min(MaxRows, 4096)));
    double balance = principal;
    // Interest to date starts with the first row's interest, and each later step adds the interest
    // on the new balance, so every row's total includes its own interest.
    double interestToDate = Checked(balance * periodRate);
    for (int k = 1;; ++k) {
        ScheduleRow row;
        row.due = StepsAfter(start, k - 1, days);
        row.principal = balance;
        row.interest = Checked(balance * periodRate);
        row.paid = Checked(repayment - row.interest);
        row.owed = Checked(balance + row.interest - repayment);
        row.interestToDate = interestToDate;
        rows.push_back(row);
        appendRow(k, row, repaymentText);
        balance = row.owed;
        // The checks run after the row is added, so the final row is always in both the rows and
        // the text.
        if (balance < Repaid) {
            stop = Stop::Repaid;
            return;
        }
        // A repayment no larger than the interest never shrinks the balance, so the schedule stops
        // here rather than running to the row limit.
        if (repayment <= row.interest) {
            stop = Stop::NeverRepaid;
            return;
        }
        if (k == MaxRows) {
            stop = Stop::RowLimit;
            return;
        }
        interestToDate = Checked(interestToDate + balance * periodRate);
    }
}

void LoanSchedule::appendRow(int number, const ScheduleRow& row, const QString& repaymentText)
{
    const FigureFormat money = FigureFormat::Money(11, 2);
    // Principal and interest to date are not padded, and Padded never truncates, so a wide figure
    // pushes the rest of its row to the right.
    text += Padded(IntToStr(number), 7) + Padded(DateToStr(row.due), 13) + money.text(row.principal) + " + " +
            Padded(money.text(row.interest), 9) + " - " + Padded(repaymentText, 11) + "  " +
            Padded(money.text(row.paid), 10) + "  " + Padded(money.text(row.owed), 10) + "   " +
            money.text(row.interestToDate) + '\n';
}

QString LoanSchedule::stopMessage() const
{
    switch (stop) {
    case Stop::NeverRepaid:
        return QStringLiteral("The repayment does not cover the interest, so the loan is never repaid.");
    case Stop::RowLimit:
        return QStringLiteral("The schedule stops at 40,000 repayments.");
    case Stop::Repaid:
        break;
    }
    return {};
}
