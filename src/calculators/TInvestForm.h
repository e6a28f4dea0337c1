/*
 * Declares the investing window, a compound calculator form whose field pointers its constructor
 * fills and whose RptInvest is a reference to the base form's report rather than a report of its
 * own.
 */
#pragma once

#include "calculators/CompoundCalculatorForm.h"

class ReportComponent;

// Investing: compound growth of a principal over the term.
class TInvestForm : public CompoundCalculatorForm {
    Q_OBJECT
public:
    TInvestForm(AppState& state, Services& services, QWidget* parent = nullptr);

    void EdPrincChange();
    void RptInvestBeforePrint(ReportComponent& component);
    Report& RptInvest;

    QLineEdit* EdPrinc;
    QLineEdit* EdRate;
    QLineEdit* EdTime;
    FrequencyBox* Period;
    QLineEdit* EdPays;
    QLineEdit* EdR;
    QLineEdit* EdInt;
    QLineEdit* EdAI;
    QLineEdit* EdAAI;
    QLineEdit* EdTot;
};
