#include "reports/RecordPageReports.h"

#include "platform/ui/db/DBGrid.h"
#include "platform/ui/widgets/DropDownList.h"
#include "records/clients/ClientsPage.h"
#include "records/diary/DiaryPage.h"
#include "reports/ReportWiring.h"
#include "shell/OfficePage.h"

RecordPageReports::RecordPageReports(AppState& state, Services& services, ReportDatasets& datasets,
                                     ClientsPage& clientsPage, DiaryPage& diaryPage, OfficePage& office)
    : cards(state, services, office),
      clients(state, services, datasets, clientsPage, office, cards),
      diary(state, services, datasets, diaryPage),
      billing(state, services, datasets, office)
{
    const std::pair<DropDownList*, void (ClientReports::*)(int)> pickers[] = {
        {clientsPage.HomeRptCombo, &ClientReports::HomeRptComboChange},
        {clientsPage.WorkRptCombo, &ClientReports::WorkRptComboChange},
        {clientsPage.OtherCombo, &ClientReports::OtherComboChange},
    };
    for (const auto& [picker, handler] : pickers)
        ReportWiring::ConnectPicker(*picker, *clientsPage.NamesGrid,
                                    [this, h = handler](int item) { (clients.*h)(item); });
    ReportWiring::ConnectPicker(*clientsPage.FinanceRptPicker, *clientsPage.NamesGrid,
                                [this](int item) { billing.FinanceRptPickerChange(item); });
    // The billing documents clear the sort field after printing as the
    // client listings do.
    for (Report* report : {&billing.RptInvoice, &billing.RptInvMult})
        report->OnAfterPrint = [this](ReportComponent& c) { clients.RptHaddrAfterPrint(c); };
    ReportWiring::ConnectButton(*diaryPage.DiaryBtn, diaryPage, [this] { diary.DiaryBtnClick(); });
    ReportWiring::ConnectButton(*diaryPage.PrintToDoBtn, diaryPage, [this] { diary.PrintToDoBtnClick(); });
    ReportWiring::ConnectButton(*diaryPage.BusCardBtn, diaryPage, [this] { cards.BusCardBtnClick(); });
    ReportWiring::ConnectButton(*office.BusCardBtn2, office, [this] { cards.BusCardBtn2Click(); });
}
