// The "Taxation" button on a business's whole books (100,000 expense and
// 100,000 income rows): both pages' "Sum" walks (each row's summary check
// included), then the breakdown window made, computed and shown modally.
// Each run is timed from the click to the window's show; the window then
// closes itself. The reference is the two "Sum" walks alone
// (ExpenseTotals::Recompute, IncomeTotals::Recompute with the pages' checks),
// so what the window adds is the difference. Two more lines: the close,
// which writes the seventeen percentages to the settings file one key at a
// time (each write synced to disk), and one percentage edit in an open
// window, which recomputes from the totals and never reads a row.
//
//   bench_taxation [--smoke]

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <chrono>
#include <memory>
#include <vector>

#include "common/AppError.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "records/ledgers/TTaxnForm.h"
#include "shell/AppState.h"
#include "shell/settings/IniSettings.h"
#include "support/BenchMain.h"
#include "support/BenchServices.h"
#include "support/LedgerPages.h"
#include "support/OpenedBooks.h"
#include "support/PeakMemory.h"
#include "support/PrintLine.h"
#include "support/Timing.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Notes when a breakdown window is shown and closes it at once.
class CloseWhenShown : public QObject {
public:
    std::vector<Clock::time_point> shownAt;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* form = qobject_cast<TTaxnForm*>(watched)) {
                shownAt.push_back(Clock::now());
                QTimer::singleShot(0, form, &QWidget::close);
            }
        return QObject::eventFilter(watched, event);
    }
};

void measure(const BenchArguments& arguments)
{
    const int runs = arguments.runs(9);
    BenchServices services;

    AppState state(FixedPaths::From(services.paths));
    const BooksSize size = arguments.books();
    OpenedBooks::Generate(state, services, size);
    ProgramSettings& s = state.settings;
    OpenedBooks::UseSchemeColours(s);
    s.TaxLabel = "GST";
    for (const auto& [key, defaultValue] : IniSettings::PercentageKeys())
        s.TaxationPercentages[key] = defaultValue;

    LedgerPages ledgers(state, services);
    ExpensesPage* expenses = ledgers.expenses;
    IncomePage* income = ledgers.income;
    expenses->ExpendSel->setCurrentIndex(0);
    income->IncomeSel->setCurrentIndex(0);
    if (state.Expend.RecordCount() != size.expenses || state.Income.RecordCount() != size.incomes)
        throw AppError("The pages do not hold the whole books.");

    CloseWhenShown closer;
    std::vector<double> toShown;
    qApp->installEventFilter(&closer);
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point clicked = Clock::now();
        expenses->TaxnBtn1->click();
        if (closer.shownAt.size() != std::size_t(run + 1))
            throw AppError("The breakdown window was not shown.");
        toShown.push_back(MsBetween(clicked, closer.shownAt.back()));
    }
    qApp->removeEventFilter(&closer);
    if (int(expenses->Totals.Count) != size.expenses || int(income->Totals.Count) != size.incomes)
        throw AppError("The sums did not count every row.");
    const Timing sums = Timing::measure(runs, [&] {
        ExpenseTotals::Recompute(state.Expend, expenses->Totals);
        IncomeTotals::Recompute(state.Income, income->Totals);
    });
    PrintLine(stdout,
              Timing::line(QString("Taxation, %1 + %2 rows summed, breakdown shown (target: under 200 ms)")
                               .arg(size.expenses)
                               .arg(size.incomes),
                           Timing::of(toShown).medianMs, sums.medianMs));

    // What the "Taxation" buttons give the window, as the last run left the pages.
    auto texts = [](const auto& labels) {
        QStringList captions;
        for (const QLabel* label : labels)
            captions << label->text();
        return captions;
    };
    const HeaderTexts spent = expenses->headerTexts(), earned = income->headerTexts();
    const TTaxnForm::Books books{expenses->Totals,
                                 income->Totals,
                                 texts(expenses->LabF),
                                 texts(income->Spare),
                                 {spent.selector, spent.filter, earned.selector, earned.filter}};
    std::unique_ptr<TTaxnForm> form;
    const Timing close = Timing::measure(
        runs, [&] { form->close(); },
        [&] {
            form = std::make_unique<TTaxnForm>(state, services, books, &ledgers.window);
            form->show();
        });
    PrintLine(stdout,
              QString("closing, 17 percentages written: median %1 ms").arg(close.medianMs, 0, 'f', 1));
    auto* other = form->findChild<QLineEdit*>("Oth");
    int edit = 0;
    const Timing percentage =
        Timing::measure(runs * 100, [&] { other->setText(QString::number(40 + edit++ % 20)); });
    PrintLine(stdout,
              QString("one percentage edit recomputed: median %1 ms").arg(percentage.medianMs, 0, 'f', 3));
    PrintLine(stdout, QString("peak memory %1 MB").arg(PeakResidentMegabytes(), 0, 'f', 0));
    services.expectDialogs(0);
}

} // namespace

int main(int argc, char** argv)
{
    return BenchMain::run<QApplication>(argc, argv, "bench_taxation", measure);
}
