#pragma once

#include <QString>
#include <vector>

#include "platform/report/Report.h"
#include "reports/BillingRules.h"
#include "shell/reportrun/ReportRun.h"
#include "shell/reportrun/SharedObjects.h"

class AppState;
class MemoObject;
class OfficePageView;
class ReportComponent;
class ReportDatasets;
class Services;

// The invoices, receipts, statements and adjustments of the Clients page.
// The one-client form lists every row the page holds under the client of the
// row current when the run starts; the several-client form gives every row a
// page of its own, headed by that row's client. Both carry the owner's
// letterhead as the Office page shows it at printing time.
class BillingDocuments {
public:
    BillingDocuments(AppState& state, Services& services, ReportDatasets& datasets, const OfficePageView& office);

    // An item of the document picker chosen: its message, then the document.
    // An index without an item does nothing.
    void FinanceRptPickerChange(int item);

    // The fillers, run before every band and object that prints; each fills
    // the objects of its own report.
    void RptInvoiceBeforePrint(ReportComponent& component);
    void RptInvMultBeforePrint(ReportComponent& component);

    Report RptInvoice{QStringLiteral("RptInvoice")};
    Report RptInvMult{QStringLiteral("RptInvMult")};

    // The type word of the last document chosen; empty before the first.
    QString FinanceRptType;

private:
    // The objects of one report's loaded design that the rules fill.
    struct Objects {
        SharedObjects shared;
        std::vector<MemoObject*> memos; // in the order of BillingRules::MemoNames()
        void Find(const Report& report);
    };

    void fill(Objects& objects);
    BillingRules::Owner owner() const;
    BillingRules::Client client() const;

    AppState& state_;
    Services& services_;
    const OfficePageView& office_;
    ReportRun run_;
    Objects invoiceObjects_;
    Objects multObjects_;
};
