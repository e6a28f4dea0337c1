/*
 * Writes a prepared report as a single HTML file: a head with shared CSS classes, then one page
 * block per page holding every item as a div, img or svg chosen by its kind, all sizes in
 * millimetres. Each page's markup is built, encoded as UTF-8 and written before the next page
 * starts, and progress is reported after each page. commit() runs only after the closing tags, so
 * an exception before then leaves the target as it was.
 */
#include "platform/report/export/HtmlExporter.h"

#include "platform/report/export/ExportFile.h"
#include "platform/report/export/PngBytes.h"
#include "platform/report/prepared/PreparedReport.h"

namespace {

// Two decimals: 12.3456 gives "12.35mm".
QString mm(double value)
{
    return QString::number(value, 'f', 2) + QStringLiteral("mm");
}

// HexRgb drops alpha, giving "#rrggbb".
QString colour(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

// Position and size for an element placed absolutely inside its page block, which is
// position:relative.
QString box(const QRectF& r)
{
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
        .arg(mm(r.left()), mm(r.top()), mm(r.width()), mm(r.height()));
}

// One CSS border side; `side` is "left", "top", "right" or "bottom".
QString border(const char* side, double width, const QColor& c)
{
    return QStringLiteral("border-%1:%2 solid %3;").arg(QLatin1String(side), mm(width), colour(c));
}

QString textItem(const PreparedItem& item)
{
    // The style is built up piece by piece, and the lines go into the div's body.
    QString style = box(item.rect);
    const QFont& f = item.font;
    style += QStringLiteral("font-family:'%1';font-size:%2pt;")
                 .arg(f.family().toHtmlEscaped(), QString::number(f.pointSizeF(), 'f', 1));
    if (f.bold())
        style += QStringLiteral("font-weight:bold;");
    if (f.italic())
        style += QStringLiteral("font-style:italic;");
    // Both flags give "underline line-through". Underline alone gives "underline " with a trailing
    // space, which CSS accepts.
    if (f.underline() || f.strikeOut())
        style += QStringLiteral("text-decoration:%1%2;")
                     .arg(f.underline() ? QStringLiteral("underline ") : QString(),
                          f.strikeOut() ? QStringLiteral("line-through") : QString());
    style += QStringLiteral("color:%1;line-height:%2;").arg(colour(item.textColor), mm(item.lineHeight));
    // HCenter is tested before Right; with neither flag the CSS default, left, applies.
    if (item.alignment & Qt::AlignHCenter)
        style += QStringLiteral("text-align:center;");
    else if (item.alignment & Qt::AlignRight)
        style += QStringLiteral("text-align:right;");
    if (item.fillColor.isValid())
        style += QStringLiteral("background:%1;").arg(colour(item.fillColor));
    // Vertical alignment is done by enlarging the top padding. Example: height 20, paddingY 1 and
    // two lines of 5 give room 18 and text 10. VCenter then puts top at 1 + 4 = 5, and Bottom puts
    // it at 1 + 8 = 9. When the text fills or exceeds the room, top stays at paddingY and the
    // overflow is clipped.
    double top = item.paddingY;
    const double room = item.rect.height() - 2 * item.paddingY;
    const double textHeight = item.lines.size() * item.lineHeight;
    if (textHeight < room) {
        if (item.alignment & Qt::AlignVCenter)
            top += (room - textHeight) / 2;
        else if (item.alignment & Qt::AlignBottom)
            top += room - textHeight;
    }
    // Bottom padding is 0 because the top value already carries the vertical offset.
    style += QStringLiteral("padding:%1 %2 0 %2;").arg(mm(top), mm(item.paddingX));
    const FrameStyle& fr = item.frame;
    if (fr.left)
        style += border("left", fr.width, fr.color);
    if (fr.top)
        style += border("top", fr.width, fr.color);
    if (fr.right)
        style += border("right", fr.width, fr.color);
    if (fr.bottom)
        style += border("bottom", fr.width, fr.color);
    // Each line is escaped on its own and joined with newlines, which the .t class's
    // white-space:pre keeps as line breaks.
    QStringList lines;
    for (const QString& line : item.lines)
        lines << line.toHtmlEscaped();
    return QStringLiteral("<div class=\"t\" style=\"%1\">%2</div>\n")
        .arg(style, lines.join(QLatin1Char('\n')));
}

// A null image gives no element at all. Others are embedded as a base64 PNG data URL, so the file
// needs nothing beside it.
QString pictureItem(const PreparedItem& item)
{
    if (item.image.isNull())
        return {};
    const QByteArray png = PngBytes(item.image);
    // Without keepAspect the picture stretches to the box. With it the picture fits whole, centred
    // when `centred` is set and otherwise pinned to the top left.
    QString fit = QStringLiteral("object-fit:fill;");
    if (item.keepAspect)
        fit = item.centred ? QStringLiteral("object-fit:contain;")
                           : QStringLiteral("object-fit:contain;object-position:left top;");
    return QStringLiteral("<img class=\"p\" style=\"%1%2\" alt=\"%3\" src=\"data:image/png;base64,%4\">\n")
        .arg(box(item.rect), fit, item.name.toHtmlEscaped(), QString::fromLatin1(png.toBase64()));
}

// A rect with no height becomes a horizontal rule (border-top) on an empty div, and a rect with no
// width a vertical one (border-left). Negative sizes are clamped to 0, and height is tested first,
// so a rect with neither gets border-top.
QString lineItem(const PreparedItem& item)
{
    const QRectF& r = item.rect;
    if (r.width() <= 0 || r.height() <= 0) {
        const char* side = r.height() <= 0 ? "top" : "left";
        return QStringLiteral("<div class=\"g\" style=\"%1%2\"></div>\n")
            .arg(box(QRectF(r.topLeft(), QSizeF(std::max(r.width(), 0.0), std::max(r.height(), 0.0)))),
                 border(side, item.lineWidth, item.lineColor));
    }
    // Any other line runs from the box's top left to its bottom right. The viewBox is the rect's
    // size in millimetres, so one SVG unit is one millimetre and stroke-width is in mm.
    return QStringLiteral(
               "<svg class=\"g\" style=\"%1\" viewBox=\"0 0 %2 %3\" preserveAspectRatio=\"none\">"
               "<line x1=\"0\" y1=\"0\" x2=\"%2\" y2=\"%3\" stroke=\"%4\" stroke-width=\"%5\"/></svg>\n")
        .arg(box(r), QString::number(r.width()), QString::number(r.height()), colour(item.lineColor),
             QString::number(item.lineWidth));
}

QString shapeItem(const PreparedItem& item)
{
    // border-box keeps the border inside the rect. Ellipses use a 50% radius, and round rectangles
    // a fixed 2.5mm.
    QString style = box(item.rect) + QStringLiteral("box-sizing:border-box;") +
                    QStringLiteral("border:%1 solid %2;").arg(mm(item.lineWidth), colour(item.lineColor));
    if (item.fillColor.isValid())
        style += QStringLiteral("background:%1;").arg(colour(item.fillColor));
    if (item.shape == PreparedItem::ShapeKind::Ellipse)
        style += QStringLiteral("border-radius:50%;");
    else if (item.shape == PreparedItem::ShapeKind::RoundRectangle)
        style += QStringLiteral("border-radius:2.5mm;");
    return QStringLiteral("<div class=\"g\" style=\"%1\"></div>\n").arg(style);
}

QString gradientItem(const PreparedItem& item)
{
    // Runs from fillColor to lineColor: top to bottom for Vertical, left to right otherwise.
    return QStringLiteral("<div class=\"g\" style=\"%1background:linear-gradient(to %2,%3,%4);\"></div>\n")
        .arg(box(item.rect),
             item.direction == Qt::Vertical ? QStringLiteral("bottom") : QStringLiteral("right"),
             colour(item.fillColor), colour(item.lineColor));
}

} // namespace

void HtmlExporter::exportReport(const PreparedReport& report, const QString& path, const Progress& progress)
{
    ExportFile file(path);
    // .page is relative so items are placed against their page, and overflow:hidden clips what
    // reaches past the page edge. Pages stand 5mm apart.
    QString head =
        QStringLiteral(
            "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n<style>\n"
            "body{margin:0;}\n"
            ".page{position:relative;overflow:hidden;margin:0 0 5mm 0;border:1px solid #c0c0c0;}\n"
            ".t{position:absolute;box-sizing:border-box;white-space:pre;overflow:hidden;margin:0;}\n"
            ".p,.g{position:absolute;margin:0;}\n"
            "</style>\n</head>\n<body>\n")
            .arg(report.name.toHtmlEscaped());
    file.write(head.toUtf8());
    for (int i = 0; i < report.pageCount(); ++i) {
        // The handle stays in a local because `page` is a reference through it.
        const PageStore::Page held = report.pages.at(i);
        const PreparedPage& page = *held;
        // Page ids are one-based: page1, page2, …
        QString html = QStringLiteral("<div class=\"page\" id=\"page%1\" style=\"width:%2;height:%3;\">\n")
                           .arg(i + 1)
                           .arg(mm(page.size.width()), mm(page.size.height()));
        for (const PreparedItem& item : page.items) {
            // Each Kind has its own case; there is no default.
            switch (item.kind) {
            case PreparedItem::Kind::Text:
                html += textItem(item);
                break;
            case PreparedItem::Kind::Picture:
                html += pictureItem(item);
                break;
            case PreparedItem::Kind::Line:
                html += lineItem(item);
                break;
            case PreparedItem::Kind::Shape:
                html += shapeItem(item);
                break;
            case PreparedItem::Kind::Gradient:
                html += gradientItem(item);
                break;
            }
        }
        html += QStringLiteral("</div>\n");
        file.write(html.toUtf8());
        if (progress)
            progress(i + 1, report.pageCount());
    }
    // The closing tags go last, then commit() completes the file.
    file.write(QByteArrayLiteral("</body>\n</html>\n"));
    file.commit();
}
