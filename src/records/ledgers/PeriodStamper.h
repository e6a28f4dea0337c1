#pragma once

class Dataset;
class Dialogs;
struct ProgramSettings;

// StampPeriod: writes Period and Year of the current row of a ledger's query
// from its date and the settings PeriodMonths and FiscalYr. Each ledger page
// stamps its own query with one of these.
class PeriodStamper {
public:
    PeriodStamper(Dataset& rows, const ProgramSettings& settings, Dialogs& dialogs);

    void StampPeriod();

private:
    Dataset& rows_;
    const ProgramSettings& settings_;
    Dialogs& dialogs_;
};
