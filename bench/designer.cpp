// The report designer over the largest shipped template and over a generated
// one of 2,000 objects (200 with --smoke): opening it (the window shown and
// painted), one step of a drag (the move and its repaint), selecting all and
// moving them by a drag, and saving. Prints the median of several runs of each.
//
//   bench_designer [--smoke]
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWindow>

#include "common/AppError.h"
#include "common/Shell.h"
#include "platform/report/Report.h"
#include "platform/report/ReportSource.h"
#include "platform/report/designer/DesignDocument.h"
#include "platform/report/designer/DesignFile.h"
#include "platform/report/designer/DesignStructure.h"
#include "platform/report/designer/DesignSurface.h"
#include "platform/report/designer/ReportDesigner.h"
#include "platform/report/prepare/MemoryReportSource.h"
#include "support/BenchMain.h"
#include "support/PrintLine.h"
#include "support/QuietDialogs.h"
#include "support/Timing.h"

namespace {

// Nobody is there to open a document or to paste.
class NoShell : public Shell {
public:
    bool openDocument(const QString&) override { return false; }
    bool startProgram(const QString&, const QStringList&) override { return false; }
};

class HeldClipboard : public Clipboard {
public:
    void setText(const QString& text) override { text_ = text; }
    QString text() const override { return text_; }
    void setImage(const QImage&) override {}
    QImage image() const override { return {}; }

private:
    QString text_;
};

// Bands of 500 objects each, as rows of memos, lines and shapes across the page.
QByteArray generated(int objects)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Report name=\"RptBig\">\n"
                     "<Page paper=\"A4\" orientation=\"landscape\" marginLeft=\"10\" marginTop=\"10\" "
                     "marginRight=\"10\" marginBottom=\"10\">\n";
    const char* const bands[] = {"ReportTitle", "PageHeader", "ReportSummary", "PageFooter"};
    int made = 0;
    for (int b = 0; b < 4 && made < objects; ++b) {
        xml += QStringLiteral("  <%1 name=\"%1Band\" height=\"45\">\n").arg(bands[b]).toUtf8();
        for (int i = 0; i < objects / 4 && made < objects; ++i, ++made) {
            const double left = (i % 25) * 11, top = (i / 25) * 2.2;
            if (i % 10 == 9)
                xml += QStringLiteral(
                           "    <Line name=\"L%1\" left=\"%2\" top=\"%3\" width=\"10\" height=\"0\"/>\n")
                           .arg(made)
                           .arg(left)
                           .arg(top)
                           .toUtf8();
            else
                xml += QStringLiteral(
                           "    <Memo name=\"M%1\" left=\"%2\" top=\"%3\" width=\"10.5\" height=\"2\" "
                           "size=\"5\">[DS.\"F%4\"] %1</Memo>\n")
                           .arg(made)
                           .arg(left)
                           .arg(top)
                           .arg(i % 7)
                           .toUtf8();
        }
        xml += QStringLiteral("  </%1>\n").arg(bands[b]).toUtf8();
    }
    xml += "</Page>\n</Report>\n";
    return xml;
}

QString largestShipped()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    QString largest;
    qint64 size = -1;
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.fr3")}, QDir::Files))
        if (file.size() > size) {
            size = file.size();
            largest = file.filePath();
        }
    if (largest.isEmpty())
        throw AppError("No shipped template beside " + folder.path());
    return largest;
}

void mouse(QWidget& w, QEvent::Type type, QPointF at)
{
    QMouseEvent event(type, at, w.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &event);
}

// Until the window system has the window on screen, nothing paints; then the
// whole window paints once, as it does when it first appears.
void showExposed(QWidget& window)
{
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!window.windowHandle() || !window.windowHandle()->isExposed())
        throw AppError("The designer's window did not come on screen");
    window.repaint();
}

// What the event loop does next: the parts of the window marked for
// repainting are painted.
void paintNow()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The first object of the surface's first band, under the pointer.
QPointF firstObject(DesignSurface& surface)
{
    for (const DesignLayout::Page& page : surface.layout().pages())
        for (const DesignLayout::Strip& strip : page.strips)
            for (const auto& child : strip.band->children())
                if (DesignStructure::isPlaced(*child))
                    return surface.toPixels(surface.rectOf(*child)).center();
    throw AppError("The design has no object to drag");
}

// Steps of one drag of the selection, each the pointer two pixels further,
// the objects moved and the surface painted; the drag ends as one undo step.
std::vector<double> dragSteps(DesignSurface& surface, int count)
{
    const QPointF start = firstObject(surface);
    if (surface.selection().empty()) {
        mouse(surface, QEvent::MouseButtonPress, start);
        mouse(surface, QEvent::MouseButtonRelease, start);
    }
    mouse(surface, QEvent::MouseButtonPress, start);
    std::vector<double> steps;
    for (int step = 1; step <= count; ++step) {
        QElapsedTimer timer;
        timer.start();
        mouse(surface, QEvent::MouseMove, start + QPointF(step * 2.0, step % 3));
        paintNow();
        steps.push_back(timer.nsecsElapsed() / 1e6);
    }
    mouse(surface, QEvent::MouseButtonRelease, start + QPointF(count * 2.0, 0));
    return steps;
}

// "name: median 12.3 ms (target under 8 ms)"; these figures have targets, not references.
QString figure(const QString& name, const Timing& timing, const char* target)
{
    return QStringLiteral("%1: median %2 ms (target %3)")
        .arg(name, QString::number(timing.medianMs, 'f', 1), QLatin1String(target));
}

void measureTemplate(const QString& name, const QString& path, const QString& saveTo, int runs)
{
    MemoryReportSource data({"F0", "F1", "F2", "F3", "F4", "F5", "F6"});
    data.addRow({1, 2, 3, 4, 5, 6, 7});
    Report report(name);
    report.AddDataset("DS", &data);
    const ReportSource source(report, {});
    QuietDialogs dialogs;
    NoShell shell;
    HeldClipboard clipboard;

    std::unique_ptr<ReportDesigner> designer;
    const Timing open = Timing::measure(runs, [&] {
        designer =
            std::make_unique<ReportDesigner>(DesignDocument::open(path), &source, dialogs, shell, clipboard);
        designer->resize(1366, 768);
        designer->show();
        showExposed(*designer);
    });
    DesignSurface& surface = designer->surface();

    // One drag step: the pointer a pixel further, the objects moved and painted.
    const std::vector<double> steps = dragSteps(surface, std::max(20, runs * 10));
    // The same with every object selected: the whole surface in view repaints.
    surface.selectAll();
    const std::vector<double> allSteps = dragSteps(surface, std::max(20, runs * 10));
    designer->document().undoStack().undo();

    const QPointF before = firstObject(surface);
    const Timing moveAll = Timing::measure(runs, [&] {
        surface.selectAll();
        const QPointF from = firstObject(surface);
        mouse(surface, QEvent::MouseButtonPress, from);
        mouse(surface, QEvent::MouseMove, from + QPointF(12, 6));
        mouse(surface, QEvent::MouseButtonRelease, from + QPointF(12, 6));
        paintNow();
    });
    const std::size_t moved = surface.selection().size();
    if (firstObject(surface) == before || designer->document().undoStack().count() < 2)
        throw AppError("The drags moved nothing");

    const Timing save = Timing::measure(runs, [&] {
        const QString reason = DesignFile::save(designer->document(), saveTo);
        if (!reason.isEmpty())
            throw AppError("Cannot save " + saveTo + ": " + reason);
    });

    PrintLine(stdout, QStringLiteral("designer: %1, %2 objects selected and moved").arg(name).arg(moved));
    PrintLine(stdout, figure(name + " open", open, "under 300 ms"));
    PrintLine(stdout, figure(name + " drag step", Timing::of(steps), "under 8 ms"));
    PrintLine(stdout, figure(name + " drag step, all selected", Timing::of(allSteps), "none"));
    PrintLine(stdout, figure(name + " select all and move", moveAll, "under 100 ms"));
    PrintLine(stdout, figure(name + " save", save, "under 100 ms"));
    designer->document().undoStack().setClean(); // closes without asking
    designer->close();
}

void measure(const BenchArguments& arguments)
{
    const int runs = arguments.runs(5);
    QTemporaryDir dir;
    if (!dir.isValid())
        throw AppError("Cannot make a temporary folder");
    const QString shipped = largestShipped();
    measureTemplate(QFileInfo(shipped).completeBaseName(), shipped, dir.filePath("Shipped.fr3"), runs);

    const QString big = dir.filePath("RptBig.fr3");
    QFile file(big);
    if (!file.open(QIODevice::WriteOnly) || file.write(generated(arguments.rows(2000, 200))) < 0)
        throw AppError("Cannot write " + big);
    file.close();
    measureTemplate(QStringLiteral("generated"), big, dir.filePath("Saved.fr3"), runs);
}

} // namespace

int main(int argc, char** argv)
{
    return BenchMain::runFixedSize<QApplication>(argc, argv, "bench_designer", measure);
}
