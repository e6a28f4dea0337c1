/*
 * Sets up the rising annuity window on the shared compound calculator form. The base gets the four
 * remembered rising settings, the Rising formula and the report name. This constructor lays out
 * the input and result fields, routes input changes to one handler, and hooks the report so its
 * fields are filled from the window's current texts just before printing.
 */
#include "calculators/TAnnRForm.h"

#include <QLineEdit>

#include "calculators/AnnuityFormulas.h"
#include "calculators/FrequencyBox.h"
#include "shell/AppState.h"

TAnnRForm::TAnnRForm(AppState& state, Services& services, QWidget* parent)
    : CompoundCalculatorForm(state, services, "AnnRForm", " Annuity - Rising", "Rising  Annuity",
                             {state.settings.RPMTStr, state.settings.RRateStr, state.settings.RTermStr,
                              state.settings.RIntStr},
                             &AnnuityFormulas::Rising, "RptAnnR", parent),
      RptAnnR(report_)
{
    addGroup("Annuity Requirements");
    EdRate = addInput("EdRate", "Rate of Interest ( % )", "Annual Interest Rate - Use a number only - NO % sign");
    EdTime = addInput("EdTime", "Term ( Years )", "Use a number only.");
    EdPeriod = addFrequency("EdPeriod", "Repayments made", FrequencyList::Annuity());
    EdPMT = addInput("EdPMT", "Payment made", "Amount of regular payment made.");
    addGroup("Annuity Outcome");
    EdPays = addResult("EdPays", "Number of Repayments", "Number of repayments made.");
    EdFV = addResult("EdFV", "Future Value", "End of term value of annuity.");
    EdInputs = addResult("EdInputs", "Total Inputs", "Total paid in over duration of loan.");
    EdIR = addResult("EdIR", "Interest Received", "Total interest received");
    EdAI = addResult("EdAI", "Annual Inputs", "Amount paid into fund each year");
    EdAIR = addResult("EdAIR", "Annual Interest Received", "Average annual interest received");
    // Unlike the other compound windows, the payment is passed as the first input here, ahead of
    // rate, term and frequency, together with the handler to call when any of them changes.
    setInputs(EdPMT, EdRate, EdTime, EdPeriod, [this] { EdRateChange(); });
    RptAnnR.OnBeforePrint = [this](ReportComponent& c) { RptAnnRBeforePrint(c); };
}

// A named handler that only forwards to inputChanged, so setInputs has a member to call.
void TAnnRForm::EdRateChange()
{
    inputChanged();
}

void TAnnRForm::RptAnnRBeforePrint(ReportComponent&)
{
    // Texts are copied as they stand on the window. Most money results get a "$" prefix, but Bpmt
    // and the repayment count go in bare.
    fillReport(RptAnnR, "Rising Annuity = Compounding Interest",
               {{"Bfv", "$" + EdFV->text()},
                {"Brate", EdRate->text() + " %"},
                {"Btime", EdTime->text() + " Years"},
                {"Bperiod", EdPeriod->currentText()},
                {"Bpmt", EdPMT->text()},
                {"Bpays", EdPays->text()},
                {"Binputs", "$" + EdInputs->text()},
                {"Bir", "$" + EdIR->text()},
                {"Bai", "$" + EdAI->text()},
                {"Bair", "$" + EdAIR->text()}});
}
