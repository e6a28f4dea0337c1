#pragma once

class AppState;
class Dialogs;
class QTabWidget;
class QWidget;

// StampPeriod: writes Period and Year of the current expense or income row
// from its date and the settings PeriodMonths and FiscalYr. It acts on the
// ledger page that the page control shows; on any other page it does nothing.
class PeriodStamper {
public:
    PeriodStamper(AppState& state, Dialogs& dialogs, QTabWidget& pageControl, QWidget& tabExpenses,
                  QWidget& tabIncome);

    void StampPeriod();

private:
    AppState& state_;
    Dialogs& dialogs_;
    QTabWidget& pageControl_;
    QWidget& tabExpenses_;
    QWidget& tabIncome_;
};
