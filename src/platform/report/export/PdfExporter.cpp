/*
 * Exports through QPdfWriter writing into ExportFile's device, with PagePainter drawing each page
 * at 1200 dpi. The page layout is set again before each newPage(), so a report can mix paper
 * sizes. Before painting, JpegPictures swaps opaque pictures for JPEG-recoded copies and leaves
 * pictures with alpha unchanged. The writer and painter live in an inner scope, so the document is
 * ended before commit().
 */
#include "platform/report/export/PdfExporter.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>

#include "platform/report/ReportError.h"
#include "platform/report/export/ExportFile.h"
#include "platform/report/paint/PageGeometry.h"
#include "platform/report/paint/PagePainter.h"
#include "platform/report/paint/ReportHeap.h"
#include "platform/report/prepared/PreparedReport.h"

namespace {

// Gives 1200 / 25.4 ≈ 47.24 pixels per millimetre below.
constexpr int kResolution = 1200; // dpi of the PDF's coordinate space
constexpr int kJpegQuality = 95;

// Pictures go into the PDF as they come out of JPEG at quality 95: photos stay
// small and sharp. Pictures with transparency keep it. The same logo on every
// page is converted once.
class JpegPictures {
public:
    // Returns the page itself when it has no opaque picture, and otherwise copy_. The reference to
    // copy_ holds only until the next convert(), so it must be used before that call.
    const PreparedPage& convert(const PreparedPage& page)
    {
        bool any = false;
        for (const PreparedItem& item : page.items)
            any = any || isOpaquePicture(item);
        if (!any)
            return page;
        copy_ = page;
        for (PreparedItem& item : copy_.items)
            if (isOpaquePicture(item))
                item.image = jpeg(item.image);
        return copy_;
    }

private:
    static bool isOpaquePicture(const PreparedItem& item)
    {
        return item.kind == PreparedItem::Kind::Picture && !item.image.isNull() &&
               !item.image.hasAlphaChannel();
    }

    // Keyed by cacheKey(), which copies of one QImage share, so a repeated logo is encoded once.
    // If writing fails, the original image is cached and used instead, and it is not retried.
    QImage jpeg(const QImage& image)
    {
        const auto found = converted_.constFind(image.cacheKey());
        if (found != converted_.constEnd())
            return found.value();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(kJpegQuality);
        // Encoding then decoding makes the painted image the JPEG-quality one.
        const QImage result = writer.write(image) ? QImage::fromData(bytes, "jpeg") : image;
        converted_.insert(image.cacheKey(), result);
        return result;
    }

    PreparedPage copy_;
    QHash<qint64, QImage> converted_;
};

} // namespace

void PdfExporter::exportReport(const PreparedReport& report, const QString& path, const Progress& progress)
{
    ExportFile file(path);
    // Declared before the writer, so it is destroyed after the writer and painter are gone.
    const TrimHeapAfterWriting trimAfterwards;
    {
        QPdfWriter writer(&file.device());
        writer.setResolution(kResolution);
        writer.setTitle(report.name);
        writer.setCreator(QStringLiteral("Quillora"));
        // An empty report still gets a 210 × 297 mm page layout.
        const QSizeF first = report.isEmpty() ? QSizeF(210, 297) : report.pages.pageSize(0);
        writer.setPageLayout(PageGeometry::layoutFor(first));
        QPainter painter;
        if (!painter.begin(&writer))
            throw ReportError(QStringLiteral("Cannot write file \"%1\".").arg(path));
        const double pixelsPerMm = kResolution / 25.4;
        JpegPictures pictures;
        for (int i = 0; i < report.pageCount(); ++i) {
            const PageStore::Page page = report.pages.at(i);
            // The first page takes the layout set before begin(). Each later page sets its own
            // layout first, because newPage() uses the layout that is current then.
            if (i > 0) {
                writer.setPageLayout(PageGeometry::layoutFor(page->size));
                writer.newPage();
            }
            PagePainter::paint(painter, pictures.convert(*page), pixelsPerMm);
            if (progress)
                progress(i + 1, report.pageCount());
        }
        // end() finishes the PDF output before the scope closes and commit() runs.
        painter.end();
    }
    file.commit();
}
