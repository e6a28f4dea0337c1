/*
 * Runs the Diary page's two reports, finding the shared objects in each report before it prints,
 * and fills them while printing. The diary listing only loads the logo. The to-do sheet also gets
 * the page's to-do text and the background setting. Only RptDiary is attached to the diary data.
 */
#include "reports/DiaryReports.h"

#include "platform/report/template/MemoObject.h"
#include "reports/ReportDatasets.h"
#include "shell/AppState.h"

DiaryReports::DiaryReports(AppState& state, Services& services, ReportDatasets& datasets,
                           const DiaryPageView& diary)
    : state_(state), diary_(diary), run_(services)
{
    RptDiary.OnBeforePrint = [this](ReportComponent& c) { RptDiaryBeforePrint(c); };
    RptToDo.OnBeforePrint = [this](ReportComponent& c) { RptToDoBeforePrint(c); };
    datasets.AttachDiary(RptDiary);
}

void DiaryReports::run(Report& report)
{
    run_.Run(report, [this, &report] { objects_.Find(report); });
}

void DiaryReports::DiaryBtnClick()
{
    run(RptDiary);
}

void DiaryReports::PrintToDoBtnClick()
{
    run(RptToDo);
}

void DiaryReports::RptDiaryBeforePrint(ReportComponent&)
{
    objects_.LoadLogo(state_.paths.LogoFileName());
}

void DiaryReports::RptToDoBeforePrint(ReportComponent&)
{
    if (auto* note = RptToDo.FindObjectAs<MemoObject>(QStringLiteral("ToDoNote")))
        note->setText(diary_.toDoText());
    objects_.SetBackgroundsVisible(state_.settings.PrintAllowStr == QStringLiteral("Yes"));
    objects_.LoadLogo(state_.paths.LogoFileName());
}
