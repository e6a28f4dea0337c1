#pragma once

#include "platform/report/prepare/DatasetReportSource.h"

class AppState;
class Report;

// The report data sets of the main window: a pair of user names over each of
// the four record queries. Both names of a pair read the same rows with the
// same cursor, so a template may walk one and read or sum the other.
class ReportDatasets {
public:
    explicit ReportDatasets(AppState& state);

    void AttachExpenses(Report& report); // ExpDataset1, ExpDataset2 over Expend
    void AttachIncome(Report& report);   // IncDataset1, IncDataset2 over Income
    void AttachNames(Report& report);    // NamesDset1, NamesDset2 over Names
    void AttachDiary(Report& report);    // DiaryDset1, DiaryDset2 over Diary

private:
    DatasetReportSource expend_;
    DatasetReportSource income_;
    DatasetReportSource names_;
    DatasetReportSource diary_;
};
