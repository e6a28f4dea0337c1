// libFuzzer target: any bytes as a saved report, opened as the preview opens
// one and, when it is taken, shown as the preview first shows it (every
// page's thumbnail, the first screenful of each page) and saved again, which
// must give a file that opens. A refused file (ReportError) is a pass;
// anything else that escapes, and every crash, hang, leak or memory blow-up,
// is a finding. See README.md.
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdlib>

#include "FuzzInput.h"
#include "platform/report/ReportError.h"
#include "platform/report/paint/PagePainter.h"
#include "platform/report/prepared/PreparedReport.h"
#include "platform/report/prepared/PreparedReportFile.h"
#include "platform/report/preview/PageThumbnails.h"

namespace {

// The preview at 100 %: 96 pixels to the inch, one screen of the page.
constexpr double kScreenPixelsPerMm = 96 / 25.4;

void Show(const PreparedReport& report)
{
    PageThumbnails thumbnails;
    thumbnails.setReport(&report);
    for (int row = 0; row < thumbnails.rowCount(); ++row)
        thumbnails.data(thumbnails.index(row), Qt::DecorationRole);
    QImage screen(400, 300, QImage::Format_RGB32);
    for (const PreparedPage& page : report.pages) {
        screen.fill(Qt::white);
        QPainter painter(&screen);
        PagePainter::paint(painter, page, kScreenPixelsPerMm);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = WriteFuzzInput(QStringLiteral("Fuzz.prr"), data, size);
    PreparedReport report;
    try {
        report = PreparedReportFile::Open(path);
    } catch (const ReportError&) {
        return 0;
    }
    Show(report);
    const QString again = FuzzFolder().filePath(QStringLiteral("Again.prr"));
    try {
        PreparedReportFile::Save(report, again);
    } catch (const ReportError&) {
        return 0; // a picture the image writer refuses
    }
    try {
        if (PreparedReportFile::Open(again).pageCount() != report.pageCount())
            std::abort();
    } catch (const ReportError&) {
        std::abort(); // a file written here that cannot be opened again
    }
    return 0;
}
