#pragma once

#include <utility>
#include <vector>

#include "calculators/CalculatorFrame.h"

class LoanSpecs;
class QLineEdit;

// What the two loan windows share: the loan's inputs and results, one set
// of remembered inputs (principal, rate, term) and the summary their
// reports print.
class LoanCalculatorForm : public CalculatorFrame {
    Q_OBJECT
public:
    ShapeButton* LoanSpecsBtn = nullptr;
    QLineEdit* EdPrinc = nullptr;
    QLineEdit* EdRate = nullptr;
    QLineEdit* EdTime = nullptr;
    FrequencyBox* Period = nullptr;
    QLineEdit* EdPays = nullptr;
    QLineEdit* EdR = nullptr;
    QLineEdit* EdInt = nullptr;
    QLineEdit* EdAI = nullptr;
    QLineEdit* EdAAI = nullptr;
    QLineEdit* EdTot = nullptr;

protected:
    using CalculatorFrame::CalculatorFrame;

    // The six results, under "Loan Outcome".
    void addLoanResults();
    // The loan's figures as the summary reports print them.
    std::vector<std::pair<const char*, QString>> summaryMemos() const;
    // The head of the loan details block, down to the frequency; the two
    // windows pad "Loan Amount" differently.
    void addRequirements(LoanSpecs& specs, int amountBlanks) const;
    // The principal, rate and term into the remembered set.
    void rememberLoan();
};
