/*
 * Serves the Clients page's three report pickers. Each picker turns an item index into a message,
 * a choice of whether to ask the notes question, a report and its template file; start then shows
 * the message, asks if needed and runs the report, finding the shared objects in it. The
 * constructor wires the before-print fillers and the after-print hook that spends the names sort
 * field, and attaches the Names data. While printing, the fillers write the sort line, the owner's
 * address, the captions, background visibility and the logo. objects_ is shared by every report
 * here and is found again on each run. Item 0 of the other picker goes to BusinessCards.
 */
#include "reports/ClientReports.h"

#include <iterator>
#include <QLineEdit>

#include "common/Dialogs.h"
#include "common/Services.h"
#include "platform/report/template/MemoObject.h"
#include "reports/BusinessCards.h"
#include "reports/ReportDatasets.h"
#include "reports/ReportQuestions.h"
#include "reports/SortLine.h"
#include "shell/AppState.h"
#include "records/pagekit/PageViews.h"

namespace {

const QString kYes = QStringLiteral("Yes");
// This hint is added only to the home envelope and home label messages.
const QString kDuplicatesHint = QStringLiteral("\r\n(Use Y Filter button to isolate duplicates)");

} // namespace

// One item of a picker. The template file is named here, never derived from
// the report's name: two reports' names differ from their files in case.
struct ClientReports::PickerItem {
    QString message;
    // When true, start asks the notes question and stores the answer before the run.
    bool asksOmitNotes;
    // This points to a member report of this object.
    Report* report;
    QString templateFile;
};

ClientReports::ClientReports(AppState& state, Services& services, ReportDatasets& datasets,
                             const RecordPageView& clients, const OfficePageView& office, BusinessCards& cards)
    : state_(state), services_(services), clients_(clients), office_(office), cards_(cards), run_(services)
{
    // Binds a member filler to a report's before-print hook, so one filler can serve several
    // reports.
    auto before = [this](Report& report, void (ClientReports::*filler)(ReportComponent&)) {
        report.OnBeforePrint = [this, filler](ReportComponent& c) { (this->*filler)(c); };
    };
    before(RptHaddr, &ClientReports::RptHaddrBeforePrint);
    // RptContacts and RptWaddr share the listing filler, which writes through objects_ and so
    // works with whichever design is running.
    before(RptContacts, &ClientReports::RptHaddrBeforePrint);
    before(RptWaddr, &ClientReports::RptHaddrBeforePrint);
    before(RptHenv, &ClientReports::RptHenvBeforePrint);
    before(RptRetLabels, &ClientReports::RptRetLabelsBeforePrint);
    before(RptSpare, &ClientReports::RptSpareBeforePrint);
    // RptSpare is not in this list, so it neither spends nor keeps the names sort field.
    for (Report* report : {&RptHaddr, &RptContacts, &RptHenv, &RptHlabels, &RptWaddr, &RptWenv, &RptWlabels,
                           &RptHContacts, &RptWContacts, &RptRetLabels}) {
        report->OnAfterPrint = [this](ReportComponent& c) { RptHaddrAfterPrint(c); };
        report->KeepForRun(state_.NamesSortField);
    }
    // These eleven reports take the Names data, RptSpare among them.
    for (Report* report : {&RptHaddr, &RptContacts, &RptWaddr, &RptHenv, &RptWenv, &RptHlabels, &RptWlabels,
                           &RptHContacts, &RptWContacts, &RptRetLabels, &RptSpare})
        datasets.AttachNames(*report);
}

void ClientReports::start(const PickerItem& item)
{
    services_.dlg().ShowMessage(item.message);
    // The answer is stored before the run because the listing filler reads OmitNotes while
    // printing; items that do not ask keep the earlier answer.
    if (item.asksOmitNotes)
        state_.OmitNotes = ReportQuestions::OmitNotes(services_.dlg());
    Report& report = *item.report;
    // objects_ is found again for each run, so it refers to the report now running.
    run_.Run(report, [this, &report] { objects_.Find(report); }, item.templateFile);
}

void ClientReports::HomeRptComboChange(int item)
{
    // The combo item is the index: item 3, for example, runs RptHlabels from "RptHLabels.fr3".
    const PickerItem items[] = {
        {"Home Address Listing on Avery A4 Plain Paper", true, &RptHaddr, "RptHaddr.fr3"},
        {"Contact Info Listing on Avery A4 Plain Paper", true, &RptContacts, "RptContacts.fr3"},
        {"Home Address Envelopes" + kDuplicatesHint, false, &RptHenv, "RptHenv.fr3"},
        {"Home Contact Labels Ordered Vertically on Avery 7162 Label Sheets 8 * 2" + kDuplicatesHint, false,
         &RptHlabels, "RptHLabels.fr3"},
    };
    if (item >= 0 && item < int(std::size(items)))
        start(items[item]);
}

void ClientReports::WorkRptComboChange(int item)
{
    const PickerItem items[] = {
        {"Work Address Listing on Avery A4 Plain Paper", true, &RptWaddr, "RptWaddr.fr3"},
        {"Contact Info Listing on Avery A4 Plain Paper", true, &RptContacts, "RptContacts.fr3"},
        {"Work Address Envelopes", false, &RptWenv, "RptWenv.fr3"},
        {"Work Contact Labels Ordered Vertically on Avery 7162 Label Sheets 8 * 2", false, &RptWlabels,
         "RptWLabels.fr3"},
    };
    if (item >= 0 && item < int(std::size(items)))
        start(items[item]);
}

void ClientReports::OtherComboChange(int item)
{
    // Item 0 hands over to the business cards, which show their own message.
    if (item == 0) {
        cards_.OtherComboCards();
        return;
    }
    const QString singleSheet = QStringLiteral(" on AusTab 10237 /1  102mm*37mm Label Sheets 8 * 1");
    const PickerItem items[] = {
        {"Home Contact Labels" + singleSheet, true, &RptHContacts, "RptHContacts.fr3"},
        {"Work Contact Labels" + singleSheet, true, &RptWContacts, "RptWContacts.fr3"},
        {"Return Labels" + singleSheet, true, &RptRetLabels, "RptRetLabels.fr3"},
        {"User defined Field Report", true, &RptSpare, "RptSpare.fr3"},
    };
    // These items are shifted by one: picker item 1 runs items[0] (RptHContacts) and item 4 runs
    // items[3] (RptSpare); item 5 or higher does nothing.
    if (item >= 1 && item <= int(std::size(items)))
        start(items[item - 1]);
}

QString ClientReports::sortLine() const
{
    // The text comes from the names sort field and the Clients page's column header texts.
    return SortLine::Text(state_.NamesSortField, clients_.headerTexts());
}

void ClientReports::setMemo(const Report& report, const char* name, const QString& text) const
{
    // A name that the design does not have is skipped.
    if (auto* memo = report.FindObjectAs<MemoObject>(QString::fromLatin1(name)))
        memo->setText(text);
}

void ClientReports::RptHaddrBeforePrint(ReportComponent&)
{
    objects_.SetInfo(sortLine());
    // Otherwise the notes band stays as the template has it.
    if (state_.OmitNotes == kYes)
        objects_.SetNotesVisible(false);
    // Only the exact word "Yes" shows the backgrounds.
    objects_.SetBackgroundsVisible(state_.settings.PrintAllowStr == kYes);
    objects_.LoadLogo(state_.paths.LogoFileName());
}

void ClientReports::RptHenvBeforePrint(ReportComponent&)
{
    const OfficeParticulars o = office_.particulars();
    // The sender block puts Addr3 and Addr4 on one line and Addr5 and Addr6 on the next, joined by
    // blanks even when the parts are empty.
    setMemo(RptHenv, "Comp", "Sender: " + o.Co.text);
    setMemo(RptHenv, "AddrLab1", o.Addr1.text);
    setMemo(RptHenv, "AddrLab2", o.Addr3.text + " " + o.Addr4.text);
    setMemo(RptHenv, "AddrLab3", o.Addr5.text + "  " + o.Addr6.text);
    objects_.LoadLogo(state_.paths.LogoFileName());
}

void ClientReports::RptRetLabelsBeforePrint(ReportComponent&)
{
    const OfficeParticulars o = office_.particulars();
    // The particulars are read at printing time; the return label leads with the owner's name
    // rather than the company.
    setMemo(RptRetLabels, "NameLab", o.OwnerName.text);
    setMemo(RptRetLabels, "Addr1Lab", o.Addr1.text);
    setMemo(RptRetLabels, "Addr2Lab", o.Addr3.text + "  " + o.Addr4.text);
    setMemo(RptRetLabels, "Addr3Lab", o.Addr5.text + "  " + o.Addr6.text);
}

void ClientReports::RptSpareBeforePrint(ReportComponent&)
{
    const ProgramSettings& s = state_.settings;
    // The three user-field captions come from the settings, so renaming a field renames its
    // column.
    setMemo(RptSpare, "N1", s.AlphaCaption);
    setMemo(RptSpare, "N2", s.NumberCaption);
    setMemo(RptSpare, "N3", s.MoneyCaption);
    objects_.SetBackgroundsVisible(s.PrintAllowStr == kYes);
    objects_.LoadLogo(state_.paths.LogoFileName());
}

void ClientReports::RptHaddrAfterPrint(ReportComponent& component)
{
    // Every report in the after-print list above routes through this one hook to the same names
    // sort field.
    SortLine::SpendAfterBand(component, state_.NamesSortField);
}
