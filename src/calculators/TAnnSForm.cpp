/*
 * Sets up the sinking annuity window on the shared compound calculator form. The base gets the
 * four remembered sinking settings, the Sinking formula and the report name. This constructor lays
 * out the fields, with the required future value as the first input and the deposit among the
 * results. It routes input changes to one handler and fills the report from the window's texts
 * just before printing.
 */
#include "calculators/TAnnSForm.h"

#include <QLineEdit>

#include "calculators/AnnuityFormulas.h"
#include "calculators/FrequencyBox.h"
#include "shell/AppState.h"

TAnnSForm::TAnnSForm(AppState& state, Services& services, QWidget* parent)
    : CompoundCalculatorForm(state, services, "AnnSForm", " Annuity - Sinking", "Reducing  Interest",
                             {state.settings.SFVStr, state.settings.SRateStr, state.settings.STermStr,
                              state.settings.SIntStr},
                             &AnnuityFormulas::Sinking, "RptAnnS", parent),
      RptAnnS(report_)
{
    addGroup("Annuity Requirements");
    EdFV = addInput("EdFV", "Future Value", "End of Term Value of Annuity Required - Use a number only.");
    EdRate = addInput("EdRate", "Rate of Interest ( % )", "Annual Interest Rate - Use a number only - NO % sign");
    EdTime = addInput("EdTime", "Term ( Years )", "Use a number only.");
    EdPeriod = addFrequency("EdPeriod", "Repayments made", FrequencyList::Annuity());
    addGroup("Annuity Outcome");
    EdPays = addResult("EdPays", "Number of Repayments", "Number of repayments to make.");
    EdPMT = addResult("EdPMT", "Required Deposit", "Payment required per payment.");
    EdTI = addResult("EdTI", "Total Inputs", "Total money paid during term of loan.");
    EdInt = addResult("EdInt", "Total Interest Received", "Total interest received over duration of loan.");
    EdAI = addResult("EdAI", "Average Interest", "Average interest per period.");
    EdAAI = addResult("EdAAI", "Average Annual Interest", "Average interest received per year.");
    // The future value is the first input handed to setInputs, then rate, term and frequency. The
    // lambda is what runs on any change to them.
    setInputs(EdFV, EdRate, EdTime, EdPeriod, [this] { EdFVChange(); });
    RptAnnS.OnBeforePrint = [this](ReportComponent& c) { RptAnnSBeforePrint(c); };
}

// Only forwards to inputChanged; it exists so the change hook has a named member.
void TAnnSForm::EdFVChange()
{
    inputChanged();
}

void TAnnSForm::RptAnnSBeforePrint(ReportComponent&)
{
    // Fields are keyed by report name and filled from the texts on the window. Here the deposit
    // (Bpmt) is a result and gets a "$", unlike the rising window, where the payment is typed.
    fillReport(RptAnnS, "Sinking Annuity = Reducing Interest",
               {{"Bfv", "$" + EdFV->text()},
                {"Brate", EdRate->text() + " %"},
                {"Btime", EdTime->text() + " Years"},
                {"Bperiod", EdPeriod->currentText()},
                {"Bpmt", "$" + EdPMT->text()},
                {"Bpays", EdPays->text()},
                {"Bai", "$" + EdAI->text()},
                {"Bti", "$" + EdTI->text()},
                {"Bint", "$" + EdInt->text()},
                {"Baai", "$" + EdAAI->text()}});
}
