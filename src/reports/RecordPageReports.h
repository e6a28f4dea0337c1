#pragma once

#include "reports/BillingDocuments.h"
#include "reports/BusinessCards.h"
#include "reports/ClientReports.h"
#include "reports/DiaryReports.h"

class AppState;
class DropDownList;
class OfficePageView;
class QWidget;
class ReportDatasets;
class Services;
class ShapeButton;

// The report families of the Clients, Diary and Office pages (listings,
// labels, cards, diary, and the billing documents), with the
// pages' report buttons and pickers connected to them.
class RecordPageReports {
public:
    // The pages' report controls, which the main window hands over: the
    // pages own them, the report families own the runs.
    struct Controls {
        DropDownList& homeReports;    // HomeRptCombo
        DropDownList& workReports;    // WorkRptCombo
        DropDownList& otherReports;   // OtherCombo
        DropDownList& financeReports; // FinanceRptPicker
        QWidget& afterPick;           // NamesGrid, which the focus goes to after a pick
        ShapeButton& diaryReport;     // DiaryBtn
        ShapeButton& toDoReport;      // PrintToDoBtn
        ShapeButton& cards;           // BusCardBtn
        ShapeButton& officeCards;     // BusCardBtn2
    };

    RecordPageReports(AppState& state, Services& services, ReportDatasets& datasets,
                      const RecordPageView& clients, const DiaryPageView& diary, const OfficePageView& office,
                      const Controls& controls);

    BusinessCards cards;
    ClientReports clients;
    DiaryReports diary;
    BillingDocuments billing;
};
