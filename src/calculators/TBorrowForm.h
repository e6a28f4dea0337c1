#pragma once

#include <QStringList>

#include "calculators/LoanCalculatorForm.h"
#include "platform/report/Report.h"

class QLineEdit;
class ReportComponent;

// Borrowing: the equal repayment of a loan with interest on the reducing
// balance, its totals and averages, the loan's details for the
// clipboard, a summary report and a straight-line listing of the balance
// owed after each repayment.
class TBorrowForm : public LoanCalculatorForm {
    Q_OBJECT
public:
    TBorrowForm(AppState& state, Services& services, QWidget* parent = nullptr);

    void FormShow() override;
    void CalcBtnClick() override;
    void PrintBtnClick() override;
    void EdPrincChange();
    void PeriodChange();
    void LoanSpecsBtnClick();
    void BorrowingsPrintBtnClick();
    void RptBorrowBeforePrint(ReportComponent& component);
    void RptBorrowingsBeforePrint(ReportComponent& component);

    ShapeButton* BorrowingsPrintBtn;
    // The listing's lines; never shown on the window.
    QStringList Memo1;
    Report RptBorrow{"RptBorrow"};
    Report RptBorrowings{"RptBorrowings"};

protected:
    void fillInputs(bool firstActivation) override;
    void FormClose() override;

private:
    void outputsEnabled(bool enabled);

    // Kept from the last run for the listing.
    double repayment_ = 0;
    double principal_ = 0;
    double share_ = 0;
    double lines_ = 0;
    QString listing_;
};
