#pragma once

#include "calculators/CompoundCalculatorForm.h"

class ReportComponent;

// Rising annuity: the future value of a regular payment made at the end of
// every period, shown in whole amounts.
class TAnnRForm : public CompoundCalculatorForm {
    Q_OBJECT
public:
    TAnnRForm(AppState& state, Services& services, QWidget* parent = nullptr);

    void EdRateChange();
    void RptAnnRBeforePrint(ReportComponent& component);
    Report& RptAnnR;

    QLineEdit* EdRate;
    QLineEdit* EdTime;
    FrequencyBox* EdPeriod;
    QLineEdit* EdPMT;
    QLineEdit* EdPays;
    QLineEdit* EdFV;
    QLineEdit* EdInputs;
    QLineEdit* EdIR;
    QLineEdit* EdAI;
    QLineEdit* EdAIR;
};
