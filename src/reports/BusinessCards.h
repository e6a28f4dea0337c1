#pragma once

#include "platform/report/Report.h"
#include "shell/reportrun/ReportRun.h"

class OfficePageView;
class ReportComponent;
class Services;
class AppState;

// A sheet of ten identical business cards made from the Office page's
// particulars and fonts as they are when the cards print: one template for
// pre-cut card stock, one for plain A4 with a frame around each card.
class BusinessCards {
public:
    BusinessCards(AppState& state, Services& services, const OfficePageView& office);

    void BusCardBtnClick();  // the Diary page's button: pre-cut stock
    void BusCardBtn2Click(); // the Office page's button: plain A4
    void OtherComboCards();  // item 0 of the Clients page's other-reports picker

    // Both fillers apply the same card rules to their own report.
    void RptBusCard1BeforePrint(ReportComponent& component);
    void RptBusCard2BeforePrint(ReportComponent& component);

    Report RptBusCard1{QStringLiteral("RptBusCard1")};
    Report RptBusCard2{QStringLiteral("RptBusCard2")};

    static constexpr int kCards = 10;

private:
    void show(const QString& message, Report& report);
    void fill(const Report& report) const;

    AppState& state_;
    Services& services_;
    const OfficePageView& office_;
    ReportRun run_;
};
