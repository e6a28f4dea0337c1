// Writes a business's whole books (or with --smoke a hundredth of them) into
// a new database file, reports how long that took and checks what it wrote.
//
//   bench_generate_books [--smoke] [--scale N] [path]
//
// --scale N writes books N times the full size (every table), to see how the
// cost of the other benchmarks grows with the rows.
//
// Without a path the books go to a temporary file that is removed at exit.
// Exits 1 when the check finds a fault, 2 when the books cannot be written.

#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "common/AppError.h"
#include "support/BenchArguments.h"
#include "support/BooksGenerator.h"
#include "support/BooksVerifier.h"
#include "support/PeakMemory.h"
#include "support/PrintLine.h"
#include "support/Timing.h"

int main(int argc, char** argv)
{
    try {
        const BenchArguments arguments = BenchArguments::parse(argc, argv);
        if (arguments.plain.size() > 1)
            throw AppError("Usage: bench_generate_books [--smoke] [--scale N] [path]");
        const BooksSize size = arguments.books();

        QTemporaryDir folder;
        if (arguments.plain.isEmpty() && !folder.isValid())
            throw AppError("No temporary folder: " + folder.errorString());
        const QString path =
            arguments.plain.isEmpty() ? folder.filePath("Quillora.db") : arguments.plain.front();

        const BooksGenerator generator(size);
        const Timing timing = Timing::measure(1, [&] { generator.write(path); });
        PrintLine(stdout,
                  QString("Wrote %1%2").arg(path, arguments.plain.isEmpty() ? " (removed at exit)" : ""));
        PrintLine(stdout, QString("  %1 expense rows, %2 income rows, %3 clients, %4 diary days")
                              .arg(size.expenses)
                              .arg(size.incomes)
                              .arg(size.clients)
                              .arg(size.diaryDays));
        PrintLine(stdout, QString("  %1 MB in %2 ms, peak memory %3 MB")
                              .arg(QFileInfo(path).size() / (1024.0 * 1024.0), 0, 'f', 1)
                              .arg(timing.medianMs, 0, 'f', 0)
                              .arg(PeakResidentMegabytes(), 0, 'f', 0));

        const QStringList faults = BooksVerifier::check(path, size);
        for (const QString& fault : faults)
            PrintLine(stderr, fault);
        if (!faults.isEmpty())
            return 1;
        PrintLine(stdout, "  checked: row counts, unique keys, every ledger row balanced and stamped");
        return 0;
    } catch (const AppError& error) {
        PrintLine(stderr, error.message());
        return 2;
    }
}
