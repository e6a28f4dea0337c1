// Start-up on a business's whole books: from process start to the main
// window shown (offscreen) with the four queries open and every row fetched,
// and the peak resident memory of that process.
//
//   bench_startup [--smoke] [--scale N]
//
// Each run starts this program once more as a child process ("child <root>
// <expected expense rows>"), so every run pays for a real start: loading the
// libraries, the application object, the window, the database. The parent
// notes the wall clock just before it starts the child; the child prints the
// wall clock once its window is shown, and its peak memory. The reference is
// the same child stopping right after its application object exists, i.e.
// the cost of starting a Qt process at all. The floor is what the engine
// alone takes for the four start queries (every column of every row read,
// nothing kept), timed in this process between the starts: no start can
// hold its rows in less.

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "common/AppError.h"
#include "mainform/TMainForm.h"
#include "platform/report/paint/ReportHeap.h"
#include "platform/ui/Application.h"
#include "platform/ui/ProductionServices.h"
#include "shell/AppState.h"
#include "platform/data/Connection.h"
#include "support/BareQuery.h"
#include "support/BenchArguments.h"
#include "support/BooksGenerator.h"
#include "support/PeakMemory.h"
#include "support/PrintLine.h"
#include "support/QuietDialogs.h"
#include "support/Timing.h"

namespace {

AppPaths benchPaths(const QString& root)
{
    AppPaths paths;
    paths.programFolder = root + "/program/";
    paths.dataFolder = root + "/data/";
    paths.configFolder = root + "/config/";
    paths.logFile = paths.dataFolder + "Quillora.log";
    return paths;
}

// The window of one run, started in this process; prints
// "shown <epoch ms> <peak MB>" once the window is up with all its rows.
int runChild(int argc, char** argv, const QString& root, int expectedRows, bool bare)
{
    KeepFreedMemoryForPageWriting(); // as the program's main() sets the process up
    Application app(argc, argv);
    QApplication::setApplicationName("Quillora");
    if (bare) {
        PrintLine(
            stdout,
            QString("shown %1 %2").arg(QDateTime::currentMSecsSinceEpoch()).arg(PeakResidentMegabytes()));
        return 0;
    }
    std::unique_ptr<Services> services = MakeProductionServices();
    services->paths = benchPaths(root);
    // A message at start (a birthday today) is written to stderr and answered at once.
    services->dialogs = std::make_unique<QuietDialogs>();

    auto* window = new TMainForm(*services);
    app.setMainWindow(window);
    if (app.isTerminated())
        throw AppError("The window ended the program at start.");
    window->show();
    QCoreApplication::processEvents();
    const qint64 shown = QDateTime::currentMSecsSinceEpoch();

    AppState& state = window->state();
    for (Dataset* query : {&state.Diary, &state.Names, &state.Expend, &state.Income})
        if (!query->active())
            throw AppError("A record query is not open after start.");
    if (state.Expend.heldRowCount() != expectedRows)
        throw AppError(
            QString("Expend holds %1 rows, not %2.").arg(state.Expend.heldRowCount()).arg(expectedRows));
    PrintLine(stdout, QString("shown %1 %2").arg(shown).arg(PeakResidentMegabytes()));
    delete window;
    return 0;
}

struct ChildRun {
    double ms;
    double peakMb;
};

ChildRun startChild(const QString& root, int expectedRows, bool bare)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", root + "/home");
    environment.insert("XDG_CONFIG_HOME", root + "/home/.config");
    environment.insert("XDG_DATA_HOME", root + "/home/.local/share");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QStringList arguments{bare ? "bare" : "child", root, QString::number(expectedRows)};
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw AppError("The start-up child failed.");
    const QStringList words = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed().split(' ');
    if (words.size() != 3 || words[0] != "shown")
        throw AppError("The start-up child printed no start time.");
    return {double(words[1].toLongLong() - started), words[2].toDouble()};
}

// The engine alone stepping the four queries the window opens at start.
double stepStartQueries(const Connection& connection)
{
    return Timing::measure(1, [&] {
               for (const QString* sql :
                    {&AppState::DiarySQL, &AppState::NamesSQL, &AppState::ExpendSQL, &AppState::IncomeSQL})
                   StepAllRowsBare(connection.handle(), *sql);
           })
        .medianMs;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const BenchArguments arguments = BenchArguments::parse(argc, argv);
        if (arguments.plain.size() == 3 && (arguments.plain[0] == "child" || arguments.plain[0] == "bare"))
            return runChild(argc, argv, arguments.plain[1], arguments.plain[2].toInt(),
                            arguments.plain[0] == "bare");
        if (!arguments.plain.isEmpty())
            throw AppError("Usage: bench_startup [--smoke] [--scale N]");

        QCoreApplication app(argc, argv);
        const BooksSize size = arguments.books();
        const int runs = arguments.runs(7);
        QTemporaryDir folder;
        if (!folder.isValid())
            throw AppError("No temporary folder: " + folder.errorString());
        const QString root = folder.path();
        for (const char* sub : {"program", "data", "config", "programs", "home"})
            QDir(root).mkpath(sub);
        const QString file = benchPaths(root).dataFolder + "Quillora.db";
        BooksGenerator(size).write(file);
        Connection connection;
        connection.open(file);

        // One start untimed, so every timed one finds the file in the page cache.
        startChild(root, size.expenses, false);
        std::vector<double> window, bare, peak, barePeak, floor;
        for (int i = 0; i < runs; ++i) {
            const ChildRun run = startChild(root, size.expenses, false);
            window.push_back(run.ms);
            peak.push_back(run.peakMb);
            const ChildRun bareRun = startChild(root, size.expenses, true);
            bare.push_back(bareRun.ms);
            barePeak.push_back(bareRun.peakMb);
            floor.push_back(stepStartQueries(connection));
        }
        PrintLine(stdout, QString("books: %1 expense rows, %2 income rows, %3 clients, %4 diary days")
                              .arg(size.expenses)
                              .arg(size.incomes)
                              .arg(size.clients)
                              .arg(size.diaryDays));
        PrintLine(stdout, Timing::line("startup to window shown", median(window), median(bare)));
        PrintLine(stdout, QString("  floor, the engine alone stepping the four start queries with every "
                                  "column read: median %1 ms; startup is %2 x the floor")
                              .arg(median(floor), 0, 'f', 1)
                              .arg(median(window) / median(floor), 0, 'f', 2));
        PrintLine(stdout, QString("startup peak memory: median %1 MB (reference %2 MB)")
                              .arg(median(peak), 0, 'f', 0)
                              .arg(median(barePeak), 0, 'f', 0));
        return 0;
    } catch (const AppError& error) {
        PrintLine(stderr, error.message());
        return 2;
    }
}
