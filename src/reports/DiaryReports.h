#pragma once

#include "platform/report/Report.h"
#include "shell/reportrun/ReportRun.h"
#include "shell/reportrun/SharedObjects.h"

#include "records/pagekit/PageViews.h"

class AppState;
class ReportComponent;
class ReportDatasets;
class Services;

// The Diary page's reports: the notes the page holds, in date order, and the
// to-do memo.
class DiaryReports {
public:
    DiaryReports(AppState& state, Services& services, ReportDatasets& datasets, const DiaryPageView& diary);

    void DiaryBtnClick();
    void PrintToDoBtnClick();

    void RptDiaryBeforePrint(ReportComponent& component);
    void RptToDoBeforePrint(ReportComponent& component);

    Report RptDiary{QStringLiteral("RptDiary")};
    Report RptToDo{QStringLiteral("RptToDo")};

private:
    void run(Report& report);

    AppState& state_;
    const DiaryPageView& diary_;
    ReportRun run_;
    SharedObjects objects_;
};
