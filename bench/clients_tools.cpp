// The Clients page's tag walks over a business's 20,000 clients, each run
// as its button runs it from the page showing every client: "Unpaid",
// "Paid", hide duplicates, "DOB Tool" (birthdays this month, from the
// selector) and the birthdays-within-a-month button. Each walk visits every
// row once in one transaction, writes the rows whose tag changes and ends
// by selecting the tagged rows. Every run starts from the books' own tags
// (4 % "y", 2 % "X"), put back untimed, with the page showing every client.
// Reference: showing every client again ("All"), the selection each walk
// starts from and ends with.
//
//   bench_clients_tools [--smoke]

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <functional>

#include "common/AppError.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientsPage.h"
#include "shell/AppState.h"
#include "support/BenchMain.h"
#include "support/BenchServices.h"
#include "support/OpenedBooks.h"
#include "support/PeakMemory.h"
#include "support/PrintLine.h"
#include "support/Timing.h"

namespace {

void measure(const BenchArguments& arguments)
{
    const int runs = arguments.runs(7);
    BenchServices services;
    AppState state(FixedPaths::From(services.paths));
    const BooksSize size = arguments.books();
    OpenedBooks::Generate(state, services, size);
    state.settings.Grad1Str = "clBlue";
    state.settings.Grad2Str = "clLime";

    QWidget window;
    auto* pages = new QTabWidget(&window);
    auto* clients = new ClientsPage(state, services, pages);
    pages->addTab(clients, "Clients");
    clients->NamesCombo->setCurrentIndex(18); // Surname;FirstName;Company;EntryDate, as at start
    clients->AllNamesBtnClick();
    if (state.Names.RecordCount() != size.clients)
        throw AppError("The page does not hold every client.");

    const auto showAll = [clients] { clients->AllNamesBtnClick(); };
    const Timing all = Timing::measure(runs, showAll);
    state.FDCon.execute("CREATE TEMP TABLE BooksTags (Ref INTEGER PRIMARY KEY, Tag TEXT)");
    state.FDCon.execute("INSERT INTO BooksTags SELECT Ref, Tag FROM Names");
    const auto booksTags = [&state, showAll] {
        state.FDCon.execute("UPDATE Names SET Tag = (SELECT Tag FROM BooksTags b WHERE b.Ref = Names.Ref)");
        showAll();
    };
    const std::pair<const char*, std::function<void()>> walks[] = {
        {"Unpaid", [clients] { clients->UnpaidBtn->click(); }},
        {"Paid", [clients] { clients->PaidBtn->click(); }},
        {"hide duplicates", [clients] { clients->ChekBtn->click(); }},
        {"DOB Tool",
         [clients] {
             clients->NamesSel->setCurrentIndex(6);
             clients->NamesSelChange();
         }},
        {"birthdays within a month", [clients] { clients->DOBbtn->click(); }},
    };
    for (const auto& [name, walk] : walks) {
        const Timing t = Timing::measure(runs, walk, booksTags);
        PrintLine(stdout, Timing::line(QString("%1 over %2 clients (target: under 1,000 ms)").arg(name).arg(size.clients),
                                       t.medianMs, all.medianMs));
    }
    PrintLine(stdout, QString("peak memory %1 MB").arg(PeakResidentMegabytes(), 0, 'f', 0));
    services.expectDialogs(0);
}

} // namespace

int main(int argc, char** argv)
{
    return BenchMain::run<QApplication>(argc, argv, "bench_clients_tools", measure);
}
