#pragma once

#include <QString>

#include "platform/report/Report.h"
#include "shell/reportrun/ReportRun.h"
#include "shell/reportrun/SharedObjects.h"

#include "records/pagekit/PageViews.h"

class AppState;
class BusinessCards;
class OfficePageView;
class ReportComponent;
class ReportDatasets;
class Services;

// The reports of the Clients page's three pickers: address and contact
// listings, envelopes, label sheets, return labels and the user-field
// listing. They print the rows the page holds, in its order. Item 0 of the
// other-reports picker prints the business cards.
class ClientReports {
public:
    ClientReports(AppState& state, Services& services, ReportDatasets& datasets, const RecordPageView& clients,
                  const OfficePageView& office, BusinessCards& cards);

    // A picker's item chosen: its message, the notes question where the item
    // asks it, then the report. An index without an item does nothing.
    void HomeRptComboChange(int item);
    void WorkRptComboChange(int item);
    void OtherComboChange(int item);

    // The fillers, run before every band and object that prints. The first
    // serves the three listings (home, contacts, work).
    void RptHaddrBeforePrint(ReportComponent& component);
    void RptHenvBeforePrint(ReportComponent& component);
    void RptRetLabelsBeforePrint(ReportComponent& component);
    void RptSpareBeforePrint(ReportComponent& component);
    // After print of every client report that may name a title-click sort:
    // once a whole band has printed, the sort field is spent, so the next
    // listing names the page's selection instead.
    void RptHaddrAfterPrint(ReportComponent& component);

    Report RptHaddr{QStringLiteral("RptHaddr")};
    Report RptContacts{QStringLiteral("RptContacts")};
    Report RptWaddr{QStringLiteral("RptWaddr")};
    Report RptHenv{QStringLiteral("RptHenv")};
    Report RptWenv{QStringLiteral("RptWenv")};
    Report RptHlabels{QStringLiteral("RptHlabels")};
    Report RptWlabels{QStringLiteral("RptWlabels")};
    Report RptHContacts{QStringLiteral("RptHContacts")};
    Report RptWContacts{QStringLiteral("RptWContacts")};
    Report RptRetLabels{QStringLiteral("RptRetLabels")};
    Report RptSpare{QStringLiteral("RptSpare")};

    struct PickerItem;

private:
    void start(const PickerItem& item);
    QString sortLine() const;
    void setMemo(const Report& report, const char* name, const QString& text) const;

    AppState& state_;
    Services& services_;
    const RecordPageView& clients_;
    const OfficePageView& office_;
    BusinessCards& cards_;
    ReportRun run_;
    SharedObjects objects_;
};
