#pragma once

#include "platform/report/Report.h"
#include "shell/reportrun/ReportRun.h"
#include "shell/reportrun/SharedObjects.h"

#include "records/pagekit/PageViews.h"

class AppState;
class ReportComponent;
class ReportDatasets;
class Services;

// The expense and income reports of the two ledger pages. The plain ones print
// the rows the page holds in the page's order; the grouped ones first put the
// page into accounting order (Bus, Code, Cat, Date) and subtotal each run of
// rows that share all three.
class MoneyReports {
public:
    MoneyReports(AppState& state, Services& services, ReportDatasets& datasets, LedgerPageView& expenses,
                 LedgerPageView& income);

    void ExpensesBtnClick();
    void ExpGrpBtnClick();
    void IncomeBtnClick();
    void IncGrpBtnClick();

    // The fillers, run before every band and object that prints.
    void RptExpBeforePrint(ReportComponent& component);
    void RptExpGrpBeforePrint(ReportComponent& component);
    void RptIncBeforePrint(ReportComponent& component);
    void RptIncGrpBeforePrint(ReportComponent& component);
    // Run after every band and object; a title-click sort is named by one run only.
    void RptExpAfterPrint(ReportComponent& component);
    void RptExpGrpAfterPrint(ReportComponent& component);
    void RptIncAfterPrint(ReportComponent& component);
    void RptIncGrpAfterPrint(ReportComponent& component);

    Report RptExp{QStringLiteral("RptExp")};
    Report RptExpGrp{QStringLiteral("RptExpGrp")};
    Report RptInc{QStringLiteral("RptInc")};
    Report RptIncGrp{QStringLiteral("RptIncGrp")};

private:
    void run(Report& report);
    void askOmitNotes();
    void fillExpense();
    void fillIncome();
    QString expenseSortLine() const;
    QString incomeSortLine() const;

    AppState& state_;
    Services& services_;
    LedgerPageView& expenses_;
    LedgerPageView& income_;
    ReportRun run_;
    SharedObjects objects_;
};
