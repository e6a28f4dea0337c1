/*
 * Builds and reads the fields both loan windows share: the results group, the report summary, the
 * details heading and the remembered principal, rate and term.
 */
#include "calculators/LoanCalculatorForm.h"

#include <QLineEdit>

#include "calculators/FrequencyBox.h"
#include "calculators/LoanSpecs.h"
#include "shell/AppState.h"

void LoanCalculatorForm::addLoanResults()
{
    addGroup("Loan Outcome");
    // These result names match the fields LoanFormula::addResults writes, so its figures land
    // here.
    EdPays = addResult("EdPays", "Number of Repayments", "Number of repayments to make.");
    EdR = addResult("EdR", "Repayment", "Repayment required.");
    EdInt = addResult("EdInt", "Total Interest Paid", "Total interest paid over duration of loan.");
    EdAI = addResult("EdAI", "Average Interest", "Average interest per repayment.");
    EdAAI = addResult("EdAAI", "Average Annual Interest", "Average interest paid per year.");
    EdTot = addResult("EdTot", "Total Repayment", "Total Principal plus Interest.");
}

// Each memo name is paired with its text; the typed principal, rate and term gain their sign or
// unit, and Period gives the text it shows, picked or typed.
std::vector<std::pair<const char*, QString>> LoanCalculatorForm::summaryMemos() const
{
    // The money results carry their currency sign already.
    return {{"Principal", "$" + EdPrinc->text()},
            {"Brate", EdRate->text() + " %"},
            {"Btime", EdTime->text() + " Years"},
            {"Bperiod", Period->currentText()},
            {"Bpays", EdPays->text()},
            {"Br", EdR->text()},
            {"Bint", EdInt->text()},
            {"Bai", EdAI->text()},
            {"Baai", EdAAI->text()},
            {"Btot", EdTot->text()}};
}

void LoanCalculatorForm::addRequirements(LoanSpecs& specs, int amountBlanks) const
{
    specs.line("Reducing Interest");
    specs.line();
    specs.line("LOAN  REQUIREMENTS");
    // Only the amount's padding comes from the caller; the other lines have fixed padding.
    specs.value("Loan Amount", amountBlanks, "$" + EdPrinc->text());
    specs.value("Rate of Interest ( % )", 10, EdRate->text() + "%");
    specs.value("Term ( Years )", 20, EdTime->text() + "Years");
    specs.value("Repayment Frequency", 6, Period->currentText());
}

void LoanCalculatorForm::rememberLoan()
{
    // Only the principal, rate and term are stored here; the frequency is not kept in this set.
    ProgramSettings& s = state_.settings;
    s.BAmtStr = EdPrinc->text();
    s.BRateStr = EdRate->text();
    s.BTermStr = EdTime->text();
}
