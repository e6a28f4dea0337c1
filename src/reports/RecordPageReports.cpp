/*
 * Builds the four report families of the Clients, Diary and Office pages and connects the pages'
 * pickers and buttons to them through ReportWiring. clients is built from cards, which is declared
 * and so built before it. Every handler captures this and calls a member of this object, so the
 * connections must not outlive it.
 */
#include "reports/RecordPageReports.h"

#include "platform/ui/widgets/DropDownList.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "reports/ReportWiring.h"
#include "shell/AppState.h"

RecordPageReports::RecordPageReports(AppState& state, Services& services, ReportDatasets& datasets,
                                     const RecordPageView& clientsPage, const DiaryPageView& diaryPage,
                                     const OfficePageView& office, const Controls& controls)
    : cards(state, services, office),
      clients(state, services, datasets, clientsPage, office, cards),
      diary(state, services, datasets, diaryPage),
      billing(state, services, datasets, office)
{
    // Each client picker is paired with the ClientReports member it runs with the picked index, so
    // one loop connects all three.
    const std::pair<DropDownList*, void (ClientReports::*)(int)> pickers[] = {
        {&controls.homeReports, &ClientReports::HomeRptComboChange},
        {&controls.workReports, &ClientReports::WorkRptComboChange},
        {&controls.otherReports, &ClientReports::OtherComboChange},
    };
    // The member pointer is copied into the lambda, because the pairs array ends with the
    // constructor.
    for (const auto& [picker, handler] : pickers)
        ReportWiring::ConnectPicker(*picker, controls.afterPick,
                                    [this, h = handler](int item) { (clients.*h)(item); });
    // The finance picker runs the billing family and hands the focus to the same widget after a
    // pick.
    ReportWiring::ConnectPicker(controls.financeReports, controls.afterPick,
                                [this](int item) { billing.FinanceRptPickerChange(item); });
    // The billing documents clear the sort field after printing as the
    // client listings do.
    for (Report* report : {&billing.RptInvoice, &billing.RptInvMult}) {
        // Both invoice reports send each of their after-print calls to the client family's hook.
        report->OnAfterPrint = [this](ReportComponent& c) { clients.RptHaddrAfterPrint(c); };
        report->KeepForRun(state.NamesSortField);
    }
    // The button is also the context, so the connection ends when the button is destroyed.
    ReportWiring::ConnectButton(controls.diaryReport, controls.diaryReport, [this] { diary.DiaryBtnClick(); });
    // The to-do button uses the marked form, which swaps its busy look from the settings before
    // each run.
    ReportWiring::ConnectMarkedButton(controls.toDoReport, state.settings, [this] { diary.PrintToDoBtnClick(); });
    ReportWiring::ConnectButton(controls.cards, controls.cards, [this] { cards.BusCardBtnClick(); });
    ReportWiring::ConnectButton(controls.officeCards, controls.officeCards, [this] { cards.BusCardBtn2Click(); });
}
