#pragma once

#include <functional>

#include "calculators/CalcInputs.h"
#include "calculators/CalculatorFrame.h"
#include "calculators/Figures.h"
#include "platform/report/Report.h"

class QLineEdit;

// The annuity and investment windows: an amount, a rate, a term and a
// frequency, one formula, one report. Calculate checks that the three typed
// inputs hold text, enables printing and writes the formula's results; the
// inputs and the frequency are remembered between openings.
class CompoundCalculatorForm : public CalculatorFrame {
    Q_OBJECT
public:
    void CalcBtnClick() override;
    void PrintBtnClick() override;

    FrequencyBox* frequencyList() const { return period_; }

protected:
    // Where the window's inputs are remembered: the settings texts.
    struct Remembered {
        QString& amount;
        QString& rate;
        QString& term;
        QString& frequencyIndex;
    };
    using Formula = Figures (*)(const CalcInputs&);

    CompoundCalculatorForm(AppState& state, Services& services, const char* name, const QString& caption,
                           const QString& heading, Remembered remembered, Formula formula,
                           const QString& reportName, QWidget* parent);

    // The built inputs; changes of each run `changed`, the window's input-change handler.
    void setInputs(QLineEdit* amount, QLineEdit* rate, QLineEdit* term, FrequencyBox* period,
                   const std::function<void()>& changed);
    // Calculate to its stale look; printing waits for the next run.
    void inputChanged();
    void fillInputs(bool firstActivation) override;
    void FormClose() override;

    QLineEdit* amount_ = nullptr;
    QLineEdit* rate_ = nullptr;
    QLineEdit* term_ = nullptr;
    FrequencyBox* period_ = nullptr;
    Report report_;

private:
    Remembered remembered_;
    Formula formula_;
};
