#pragma once

#include "calculators/LoanCalculatorForm.h"
#include "platform/report/Report.h"

class QLineEdit;
class QPlainTextEdit;
class ReportComponent;

// The loan schedule: the reducing-interest loan listed repayment by
// repayment from a start date (due date, balance before, interest,
// repayment, principal paid, balance after, interest to date), optionally
// with an alternate repayment, whose number of repayments, totals and term
// then follow from the schedule. The schedule is an editable text the user
// may add to; it is copied and printed as it stands.
class TBorrowDetailForm : public LoanCalculatorForm {
    Q_OBJECT
public:
    TBorrowDetailForm(AppState& state, Services& services, QWidget* parent = nullptr);

    void FormShow() override;
    void CalcBtnClick() override;
    void PrintBtnClick() override;
    void EdPrincChange();
    void PeriodChange();
    void AltRepaymentClick();
    void StartDateClick();
    void LoanSpecsBtnClick();
    void CopyBtnClick();
    void RptBorrowDetailBeforePrint(ReportComponent& component);

    ShapeButton* CopyBtn;
    QLineEdit* AltRepayment;
    QLineEdit* StartDate;
    QLineEdit* LoanTerminates;
    QPlainTextEdit* Borrowings;
    Report RptBorrowDetail{"RptBorrowDetail"};

protected:
    void fillInputs(bool firstActivation) override;
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void outputsEnabled(bool enabled);
    // The loan details block; the copy adds the schedule below it.
    QString specsText(bool withSchedule) const;

    QString details_; // the schedule as printed, read once per print
};
