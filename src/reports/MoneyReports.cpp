/*
 * Runs the Expenses and Income ledger reports, plain and grouped, asking the notes question before
 * each one. The constructor binds every report to its before-print filler, its after-print hook
 * and its ledger's sort field, and attaches the ledger data. The grouped forms first post a
 * pending edit of their ledger and put the page into accounting order. While printing, the fillers
 * write the info text, the sort line, the ledger captions, notes and background visibility and the
 * logo into objects_. All four reports share objects_, which is found again on each run.
 */
#include "reports/MoneyReports.h"

#include "common/Services.h"
#include "platform/report/template/ReportBand.h"
#include "reports/ReportDatasets.h"
#include "reports/ReportQuestions.h"
#include "reports/SortLine.h"
#include "shell/AppState.h"

namespace {

const QString kYes = QStringLiteral("Yes");

void PostEditedRow(Dataset& query)
{
    // Only a row in Edit state is posted; any other state is left alone.
    if (query.state() == DatasetState::Edit)
        query.Post();
}

} // namespace

MoneyReports::MoneyReports(AppState& state, Services& services, ReportDatasets& datasets,
                           LedgerPageView& expenses, LedgerPageView& income)
    : state_(state), services_(services), expenses_(expenses), income_(income), run_(services)
{
    // The table keeps each report's hooks and sort field together; the plain and grouped forms of
    // a ledger share that ledger's sort field.
    struct Hooks {
        Report& report;
        void (MoneyReports::*before)(ReportComponent&);
        void (MoneyReports::*after)(ReportComponent&);
        QString& sortField; // what the after-print hook spends
    };
    const Hooks hooks[] = {
        {RptExp, &MoneyReports::RptExpBeforePrint, &MoneyReports::RptExpAfterPrint, state_.ExpendSortField},
        {RptExpGrp, &MoneyReports::RptExpGrpBeforePrint, &MoneyReports::RptExpGrpAfterPrint,
         state_.ExpendSortField},
        {RptInc, &MoneyReports::RptIncBeforePrint, &MoneyReports::RptIncAfterPrint, state_.IncomeSortField},
        {RptIncGrp, &MoneyReports::RptIncGrpBeforePrint, &MoneyReports::RptIncGrpAfterPrint,
         state_.IncomeSortField},
    };
    for (const Hooks& h : hooks) {
        // The member pointer is copied into each lambda, so the table itself need not outlive the
        // constructor.
        h.report.OnBeforePrint = [this, f = h.before](ReportComponent& c) { (this->*f)(c); };
        h.report.OnAfterPrint = [this, f = h.after](ReportComponent& c) { (this->*f)(c); };
        h.report.KeepForRun(h.sortField);
    }
    datasets.AttachExpenses(RptExp);
    datasets.AttachExpenses(RptExpGrp);
    datasets.AttachIncome(RptInc);
    datasets.AttachIncome(RptIncGrp);
}

void MoneyReports::run(Report& report)
{
    run_.Run(report, [this, &report] { objects_.Find(report); });
}

void MoneyReports::askOmitNotes()
{
    state_.OmitNotes = ReportQuestions::OmitNotes(services_.dlg());
}

void MoneyReports::ExpensesBtnClick()
{
    // The plain forms post nothing and leave the page's order as it is.
    askOmitNotes();
    run(RptExp);
}

void MoneyReports::ExpGrpBtnClick()
{
    PostEditedRow(state_.Expend);
    askOmitNotes();
    // The page is put into accounting order before the run, so the grouped report prints that
    // order.
    expenses_.showInAccountingOrder();
    run(RptExpGrp);
}

void MoneyReports::IncomeBtnClick()
{
    askOmitNotes();
    run(RptInc);
}

void MoneyReports::IncGrpBtnClick()
{
    askOmitNotes();
    PostEditedRow(state_.Income);
    income_.showInAccountingOrder();
    run(RptIncGrp);
}

QString MoneyReports::expenseSortLine() const
{
    return SortLine::Text(state_.ExpendSortField, expenses_.headerTexts());
}

QString MoneyReports::incomeSortLine() const
{
    return SortLine::Text(state_.IncomeSortField, income_.headerTexts());
}

void MoneyReports::fillExpense()
{
    const ProgramSettings& s = state_.settings;
    objects_.SetInfo(state_.ReportInfoText);
    objects_.SetInfo2(expenseSortLine());
    // Expenses carry seven captions, E1 to E7; income carries five.
    objects_.SetCaptions({s.E1, s.E2, s.E3, s.E4, s.E5, s.E6, s.E7});
    // Expenses only hide the notes on "Yes" and otherwise leave them as they are, whereas
    // fillIncome sets the notes' visibility either way.
    if (state_.OmitNotes == kYes)
        objects_.SetNotesVisible(false);
    objects_.SetBackgroundsVisible(s.PrintAllowStr == kYes);
    objects_.LoadLogo(state_.paths.LogoFileName());
}

void MoneyReports::fillIncome()
{
    const ProgramSettings& s = state_.settings;
    objects_.SetInfo(state_.ReportInfoText);
    objects_.SetInfo2(incomeSortLine());
    objects_.SetCaptions({s.I1, s.I2, s.I3, s.I4, s.I5});
    objects_.SetBackgroundsVisible(s.PrintAllowStr == kYes);
    objects_.SetNotesVisible(state_.OmitNotes != kYes);
    objects_.LoadLogo(state_.paths.LogoFileName());
}

void MoneyReports::RptExpBeforePrint(ReportComponent&)
{
    fillExpense();
}

void MoneyReports::RptExpGrpBeforePrint(ReportComponent&)
{
    // The head is set before the shared fill; the plain forms never set it.
    objects_.SetHead(QStringLiteral("Grouped Expense Report"));
    fillExpense();
}

void MoneyReports::RptIncBeforePrint(ReportComponent&)
{
    fillIncome();
}

void MoneyReports::RptIncGrpBeforePrint(ReportComponent&)
{
    objects_.SetHead(QStringLiteral("Grouped Income Report"));
    fillIncome();
}

void MoneyReports::RptExpAfterPrint(ReportComponent& component)
{
    // Every after-print hook hands its component and its own ledger's sort field to
    // SortLine::SpendAfterBand.
    SortLine::SpendAfterBand(component, state_.ExpendSortField);
}

void MoneyReports::RptExpGrpAfterPrint(ReportComponent& component)
{
    SortLine::SpendAfterBand(component, state_.ExpendSortField);
}

void MoneyReports::RptIncAfterPrint(ReportComponent& component)
{
    SortLine::SpendAfterBand(component, state_.IncomeSortField);
}

void MoneyReports::RptIncGrpAfterPrint(ReportComponent& component)
{
    SortLine::SpendAfterBand(component, state_.IncomeSortField);
}
