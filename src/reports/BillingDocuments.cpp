/*
 * Picking an item of the document picker shows that item's message, stores its type word in
 * FinanceRptType and runs either the one-client report or the several-client report, handing the
 * run a step that finds that report's shared objects and memos. While the report prints, each
 * before-print hook passes the Office page's particulars, the current Names row and FinanceRptType
 * to BillingRules::Apply and writes the resulting texts into the objects found for its own report.
 * The two Objects sets are kept apart, one per report. FinanceRptType must be set before the run,
 * because fill reads it at print time.
 */
#include "reports/BillingDocuments.h"

#include <QLineEdit>
#include <iterator>

#include "common/Dialogs.h"
#include "common/Services.h"
#include "platform/report/template/MemoObject.h"
#include "reports/ReportDatasets.h"
#include "shell/AppState.h"
#include "records/pagekit/PageViews.h"

namespace {

const QString kInfo = QStringLiteral("Info");

} // namespace

BillingDocuments::BillingDocuments(AppState& state, Services& services, ReportDatasets& datasets,
                                   const OfficePageView& office)
    : state_(state), services_(services), office_(office), run_(services)
{
    // Each report gets its own filler, so fill always works on the Objects set found for that
    // report's design.
    RptInvoice.OnBeforePrint = [this](ReportComponent& c) { RptInvoiceBeforePrint(c); };
    RptInvMult.OnBeforePrint = [this](ReportComponent& c) { RptInvMultBeforePrint(c); };
    datasets.AttachNames(RptInvoice);
    datasets.AttachNames(RptInvMult);
}

void BillingDocuments::FinanceRptPickerChange(int item)
{
    struct Item {
        const char* message;
        const char* type;
        bool several;
    };
    // The picker item is the index: even items are one-client forms, odd items several-client
    // forms. Item 3, for example, shows "Multiple Clients 1 Receipt each", sets the type to
    // "Receipt" and runs RptInvMult.
    static constexpr Item items[] = {
        {"1 Client - Several Invoice Records", "Invoice", false},
        {"Multiple Clients - 1 Invoice each", "Invoice", true},
        {"1 Client Receipts", "Receipt", false},
        {"Multiple Clients 1 Receipt each", "Receipt", true},
        {"1 Client Statement", "Statement", false},
        {"Multiple Clients - Statement", "Statement", true},
        {"1 Client - Adjustment", "Adjustment", false},
        {"Multiple Clients - Adjustments", "Adjustment", true},
    };
    // A negative index or one past item 7 returns before the message and the run, so
    // FinanceRptType keeps its previous word.
    if (item < 0 || item >= int(std::size(items)))
        return;
    const Item& chosen = items[item];
    services_.dlg().ShowMessage(QString::fromLatin1(chosen.message));
    // This is set before the run because fill reads it as each band prints.
    FinanceRptType = QString::fromLatin1(chosen.type);
    Report& report = chosen.several ? RptInvMult : RptInvoice;
    Objects& objects = chosen.several ? multObjects_ : invoiceObjects_;
    // The step captures references to members of this object, and the report and its Objects set
    // are chosen by the same several flag.
    run_.Run(report, [&objects, &report] { objects.Find(report); });
}

void BillingDocuments::Objects::Find(const Report& report)
{
    // memos is rebuilt from empty on every run, so position i always matches MemoNames()[i].
    shared.Find(report);
    memos.clear();
    for (const QString& name : BillingRules::MemoNames())
        // "Info" is one of the shared objects.
        memos.push_back(name == kInfo ? nullptr : report.FindObjectAs<MemoObject>(name));
}

BillingRules::Owner BillingDocuments::owner() const
{
    // The particulars are read on each call, so the Office page's text as it stands at printing
    // time is what prints.
    const OfficeParticulars o = office_.particulars();
    return {o.Co.text,    o.ABN.text,    o.CoDet.text,  o.Addr1.text,
            o.Addr2.text, o.Addr3.text,  o.Addr4.text,  o.Addr5.text,
            o.Addr6.text, o.WPhone.text, o.MPhone.text, o.Email.text};
}

BillingRules::Client BillingDocuments::client() const
{
    Dataset& names = state_.Names;
    // With Names closed, every client field is empty, and Apply then yields empty client lines;
    // for example, the ABN label drops out entirely.
    if (!names.active())
        return {};
    auto field = [&names](const char* name) {
        return names.FieldByName(QString::fromLatin1(name)).AsString();
    };
    return {field("Title"), field("FirstName"), field("Surname"), field("Company"), field("Wsuburb"),
            field("Wcity"), field("Wstate"),    field("Wzip"),    field("ABN"),     field("AccountNo")};
}

void BillingDocuments::fill(Objects& objects)
{
    // The client is whichever row the walk stands on now: the row being
    // printed on a several-client page, the row current at the start while
    // the one-client heading prints.
    const BillingRules::Texts texts = BillingRules::Apply(FinanceRptType, owner(), client(), state_.settings);
    // Both lists follow MemoNames, so text i belongs to memo i; the double bound keeps either list
    // from being read past its end.
    for (std::size_t i = 0; i < texts.memos.size() && i < objects.memos.size(); ++i) {
        // "Info" is written through the shared objects; a null memo pointer is skipped.
        if (texts.memos[i].first == kInfo)
            objects.shared.SetInfo(texts.memos[i].second);
        else if (MemoObject* memo = objects.memos[i])
            memo->setText(texts.memos[i].second);
    }
    // Background visibility and the logo are applied again before every band, from the settings
    // and logo path current at that moment.
    objects.shared.SetBackgroundsVisible(texts.backgroundsVisible);
    objects.shared.LoadLogo(state_.paths.LogoFileName());
}

void BillingDocuments::RptInvoiceBeforePrint(ReportComponent&)
{
    fill(invoiceObjects_);
}

void BillingDocuments::RptInvMultBeforePrint(ReportComponent&)
{
    fill(multObjects_);
}
