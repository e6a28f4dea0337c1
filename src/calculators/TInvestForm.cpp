/*
 * Sets up the investing window on the shared compound calculator form. The base gets the four
 * remembered investment settings, the Investing formula and the report name. This constructor lays
 * out the principal, rate, term and frequency inputs and the result fields. It routes input
 * changes to one handler and fills the report from the window's texts just before printing.
 */
#include "calculators/TInvestForm.h"

#include <QLineEdit>

#include "calculators/AnnuityFormulas.h"
#include "calculators/FrequencyBox.h"
#include "shell/AppState.h"

TInvestForm::TInvestForm(AppState& state, Services& services, QWidget* parent)
    : CompoundCalculatorForm(state, services, "InvestForm", " Investments", "Compound  Interest",
                             {state.settings.IAmtStr, state.settings.IRateStr, state.settings.ITermStr,
                              state.settings.IIntStr},
                             &AnnuityFormulas::Investing, "RptInvest", parent),
      RptInvest(report_)
{
    addGroup("Loan Requirements");
    EdPrinc = addInput("EdPrinc", "Principal Invested", "Principal Borrowed");
    EdRate = addInput("EdRate", "Rate of Interest ( % )", "Use a number only - NO % sign");
    EdTime = addInput("EdTime", "Term ( Years )", "Use a number only.");
    Period = addFrequency("Period", "Payments", FrequencyList::Annuity());
    addGroup("Loan Outcome");
    EdPays = addResult("EdPays", "Number of Repayments", "Number of repayments to make.");
    EdR = addResult("EdR", "Repayment", "Repayment received.");
    EdInt = addResult("EdInt", "Total Interest Paid", "Total interest paid over duration of loan.");
    EdAI = addResult("EdAI", "Average Interest", "Average interest per repayment.");
    EdAAI = addResult("EdAAI", "Average Annual Interest", "Average interest paid per year.");
    EdTot = addResult("EdTot", "Accumulated Value", "Total Principal plus Interest.");
    // The principal is the first input handed to setInputs, then rate, term and frequency, with
    // the lambda as the change handler for all of them.
    setInputs(EdPrinc, EdRate, EdTime, Period, [this] { EdPrincChange(); });
    RptInvest.OnBeforePrint = [this](ReportComponent& c) { RptInvestBeforePrint(c); };
}

// Only forwards to inputChanged, giving the change hook a named member.
void TInvestForm::EdPrincChange()
{
    inputChanged();
}

void TInvestForm::RptInvestBeforePrint(ReportComponent&)
{
    // Fields are keyed by report name and copied from the window as they stand. Money values get a
    // "$" prefix, while the repayment count and frequency text go in bare.
    fillReport(RptInvest, "Investing = Compound Interest",
               {{"Principal", "$" + EdPrinc->text()},
                {"Brate", EdRate->text() + " %"},
                {"Btime", EdTime->text() + " Years"},
                {"Bperiod", Period->currentText()},
                {"Bpays", EdPays->text()},
                {"Bai", "$" + EdAI->text()},
                {"Bint", "$" + EdInt->text()},
                {"Baai", "$" + EdAAI->text()},
                {"Br", "$" + EdR->text()},
                {"Btot", "$" + EdTot->text()}});
}
