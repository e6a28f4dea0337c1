/*
 * Attaches the four record queries to reports under their template names. Each Attach call adds
 * two names to the report, both bound to the same DatasetReportSource, which the constructor
 * builds over the matching AppState query.
 */
#include "reports/ReportDatasets.h"

#include "platform/report/Report.h"
#include "shell/AppState.h"

namespace {

// The names are ASCII literals, so the Latin-1 conversion keeps them as written.
void AttachPair(Report& report, const char* first, const char* second, DatasetReportSource& source)
{
    report.AddDataset(QString::fromLatin1(first), &source);
    report.AddDataset(QString::fromLatin1(second), &source);
}

} // namespace

ReportDatasets::ReportDatasets(AppState& state)
    : expend_(state.Expend), income_(state.Income), names_(state.Names), diary_(state.Diary)
{
}

void ReportDatasets::AttachExpenses(Report& report)
{
    AttachPair(report, "ExpDataset1", "ExpDataset2", expend_);
}

void ReportDatasets::AttachIncome(Report& report)
{
    AttachPair(report, "IncDataset1", "IncDataset2", income_);
}

void ReportDatasets::AttachNames(Report& report)
{
    AttachPair(report, "NamesDset1", "NamesDset2", names_);
}

void ReportDatasets::AttachDiary(Report& report)
{
    AttachPair(report, "DiaryDset1", "DiaryDset2", diary_);
}
