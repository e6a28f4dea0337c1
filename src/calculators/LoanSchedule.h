#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "calculators/Figures.h"
#include "calculators/Frequency.h"

// The loan schedule: the inputs of the schedule window as typed, and what a
// run makes of them: the results, the schedule text (four header lines and
// one row per repayment), the rows' figures, the termination date and why
// the rows stopped.
struct ScheduleInputs {
    QString principal;    // "0" counts as a ten-billionth, so the schedule shows a row of zeros
    QString rate;         // percent per year
    QString term;         // years
    QString altRepayment; // empty: the computed repayment
    QString startDate;    // the first repayment is due on it
    Frequency frequency;
};

struct ScheduleRow {
    QDate due;
    double principal = 0; // owed before the repayment
    double interest = 0;
    double paid = 0;
    double owed = 0; // after the repayment
    double interestToDate = 0;
};

class LoanSchedule {
public:
    static constexpr int MaxRows = 40000;
    // A balance under half a cent counts as repaid, so rounding adds no row
    // that owes minus one repayment.
    static constexpr double Repaid = 0.005;

    enum class Stop {
        Repaid,      // the balance fell below half a cent
        NeverRepaid, // a repayment did not cover its interest
        RowLimit,    // MaxRows rows and still owing
    };

    // Runs the schedule; a failing step ends it with failed() set, keeping
    // what was made before it (results, header lines, rows).
    static LoanSchedule Build(const ScheduleInputs& inputs);

    bool failed() const { return figures.failed(); }
    // The plain message for a schedule that stopped early; empty otherwise.
    QString stopMessage() const;

    Figures figures; // EdPays .. EdTot (and EdTime after an alternate repayment), then LoanTerminates
    QString text;
    std::vector<ScheduleRow> rows;
    Stop stop = Stop::Repaid;
    QDate terminates;

    // The day `steps` steps of `days` after the start: offsets are rounded to
    // a millionth of a day before their whole days count, so that due dates
    // do not drift from accumulated fractions.
    static QDate StepsAfter(const QDate& start, double steps, double days);

private:
    void addRows(double principal, double repayment, const QString& repaymentText, double periodRate,
                 double days, const QDate& start);
    void appendRow(int number, const ScheduleRow& row, const QString& repaymentText);
};
