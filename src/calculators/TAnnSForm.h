#pragma once

#include "calculators/CompoundCalculatorForm.h"

class ReportComponent;

// Sinking annuity: the regular payment at the end of every period that grows
// to a future value.
class TAnnSForm : public CompoundCalculatorForm {
    Q_OBJECT
public:
    TAnnSForm(AppState& state, Services& services, QWidget* parent = nullptr);

    void EdFVChange();
    void RptAnnSBeforePrint(ReportComponent& component);
    Report& RptAnnS;

    QLineEdit* EdFV;
    QLineEdit* EdRate;
    QLineEdit* EdTime;
    FrequencyBox* EdPeriod;
    QLineEdit* EdPays;
    QLineEdit* EdPMT;
    QLineEdit* EdTI;
    QLineEdit* EdInt;
    QLineEdit* EdAI;
    QLineEdit* EdAAI;
};
