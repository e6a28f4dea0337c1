/*
 * Builds an RTF document in which texts and pictures become page-anchored frames, and lines,
 * shapes and gradients become drawing objects, with positions in twips from the page's top left.
 * Fonts and colours are gathered into RtfTables while the body is built, and their tables must
 * head the file. So the whole body is built first, moving into a PageCacheFile once it passes 1
 * MiB. The header, the tables and the page setup are then written, followed by the body read back
 * in 1 MiB chunks. The paper size comes from the first page, with zero margins.
 */
#include "platform/report/export/RtfExporter.h"

#include <QHash>
#include <QStringList>
#include <optional>

#include "platform/report/export/ExportFile.h"
#include "platform/report/export/PngBytes.h"
#include "platform/report/prepared/PageCacheFile.h"
#include "platform/report/prepared/PreparedReport.h"

namespace {

int twips(double mm)
{
    // 1440 twips per inch, 25.4 mm per inch: 10 mm gives 567.
    return qRound(mm * 1440.0 / 25.4);
}

// Plain ASCII with RTF's escapes; everything else as \uN so any text survives.
QByteArray escaped(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t')
            out += "\\tab ";
        else if (u >= 32 && u < 128)
            out += char(u);
        else if (u >= 128)
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
    }
    return out;
}

// Fonts are numbered from 0 as \fN. Colours are numbered from 1, because the colour table opens
// with an empty automatic entry. A repeated font or colour returns its existing index.
class RtfTables {
public:
    int font(const QString& family)
    {
        int index = int(fonts_.indexOf(family));
        if (index < 0) {
            fonts_ << family;
            index = int(fonts_.size()) - 1;
        }
        return index;
    }
    int colour(const QColor& c)
    {
        // Alpha is dropped, so colours that differ only in alpha share an entry.
        const QRgb rgb = c.rgb() & 0xFFFFFF;
        int index = int(colours_.indexOf(rgb));
        if (index < 0) {
            colours_ << rgb;
            index = int(colours_.size()) - 1;
        }
        return index + 1; // entry 0 is the automatic colour
    }
    QByteArray header() const
    {
        QByteArray out = "{\\fonttbl";
        for (int i = 0; i < fonts_.size(); ++i)
            out += "{\\f" + QByteArray::number(i) + "\\fnil " + escaped(fonts_[i]) + ";}";
        // The ';' right after \colortbl is the empty entry 0.
        out += "}\n{\\colortbl;";
        for (QRgb rgb : colours_)
            out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) +
                   "\\blue" + QByteArray::number(qBlue(rgb)) + ';';
        out += "}\n";
        return out;
    }

private:
    QStringList fonts_;
    QList<QRgb> colours_;
};

QByteArray frameAt(const QRectF& r)
{
    // \pvpg and \phpg place the frame against the page. The minus in \absh- makes the height
    // exact. Width and height are at least 1 twip.
    return "\\pard\\plain\\pvpg\\phpg\\posx" + QByteArray::number(twips(r.left())) + "\\posy" +
           QByteArray::number(twips(r.top())) + "\\absw" + QByteArray::number(qMax(1, twips(r.width()))) +
           "\\absh-" + QByteArray::number(qMax(1, twips(r.height()))) + "\\nowrap";
}

QByteArray textItem(const PreparedItem& item, RtfTables& tables)
{
    QByteArray out = "{" + frameAt(item.rect);
    if (item.alignment & Qt::AlignHCenter)
        out += "\\qc";
    else if (item.alignment & Qt::AlignRight)
        out += "\\qr";
    const FrameStyle& f = item.frame;
    // Border width is clamped to 1–75 twips, and one rule serves every side. The frame colour
    // enters the colour table even when no side is drawn.
    const QByteArray rule = "\\brdrs\\brdrw" + QByteArray::number(qBound(1, twips(f.width), 75)) +
                            "\\brdrcf" + QByteArray::number(tables.colour(f.color));
    if (f.left)
        out += "\\brdrl" + rule;
    if (f.top)
        out += "\\brdrt" + rule;
    if (f.right)
        out += "\\brdrr" + rule;
    if (f.bottom)
        out += "\\brdrb" + rule;
    if (item.fillColor.isValid())
        out += "\\shading10000\\cfpat" + QByteArray::number(tables.colour(item.fillColor));
    // A negative \sl with \slmult0 sets exact line spacing.
    out += "\\sl-" + QByteArray::number(twips(item.lineHeight)) + "\\slmult0";
    // \fs is in half-points: 10.5 pt gives 21.
    out += "\\f" + QByteArray::number(tables.font(item.font.family())) + "\\fs" +
           QByteArray::number(qRound(item.font.pointSizeF() * 2)) + "\\cf" +
           QByteArray::number(tables.colour(item.textColor));
    if (item.font.bold())
        out += "\\b";
    if (item.font.italic())
        out += "\\i";
    if (item.font.underline())
        out += "\\ul";
    if (item.font.strikeOut())
        out += "\\strike";
    // The space ends the last control word before the text starts.
    out += ' ';
    for (qsizetype i = 0; i < item.lines.size(); ++i) {
        // \line breaks lines inside the one paragraph.
        if (i > 0)
            out += "\\line ";
        out += escaped(item.lines[i]);
    }
    out += "\\par}\n";
    return out;
}

QByteArray pictureItem(const PreparedItem& item)
{
    if (item.image.isNull())
        return {};
    const QByteArray png = PngBytes(item.image);
    QSizeF size = item.image.size();
    // With keepAspect the pixel size is scaled to fit the rect: a 400 × 200 image in a 50 × 50 mm
    // rect shows at 50 × 25 mm. Without it, the picture takes the rect's size.
    if (item.keepAspect)
        size.scale(item.rect.size(), Qt::KeepAspectRatio);
    else
        size = item.rect.size();
    QByteArray out = "{" + frameAt(item.rect) + "{\\pict\\pngblip\\picw" +
                     QByteArray::number(item.image.width()) + "\\pich" +
                     QByteArray::number(item.image.height()) + "\\picwgoal" +
                     QByteArray::number(twips(size.width())) + "\\pichgoal" +
                     QByteArray::number(twips(size.height())) + "\n";
    const QByteArray hex = png.toHex();
    // The hex is split into lines of 128 characters, 64 bytes each.
    for (qsizetype i = 0; i < hex.size(); i += 128)
        out += hex.mid(i, 128) + '\n';
    out += "}\\par}\n";
    return out;
}

QByteArray drawing(const PreparedItem& item)
{
    const QRectF& r = item.rect;
    // \dobxpage and \dobypage anchor the object to the page. A line runs from (0,0) to
    // (width,height) relative to \dpx and \dpy. Any kind that is not a line, ellipse or round
    // rectangle, gradients included, becomes a plain rectangle.
    QByteArray out = "{\\*\\do\\dobxpage\\dobypage\\dodhgt0";
    const QColor line = item.lineColor;
    QColor fill = item.fillColor;
    if (item.kind == PreparedItem::Kind::Line)
        out += "\\dpline\\dpptx0\\dppty0\\dpptx" + QByteArray::number(twips(r.width())) + "\\dppty" +
               QByteArray::number(twips(r.height()));
    else if (item.kind == PreparedItem::Kind::Shape && item.shape == PreparedItem::ShapeKind::Ellipse)
        out += "\\dpellipse";
    else if (item.kind == PreparedItem::Kind::Shape && item.shape == PreparedItem::ShapeKind::RoundRectangle)
        out += "\\dprect\\dproundr";
    else
        out += "\\dprect";
    out += "\\dpx" + QByteArray::number(twips(r.left())) + "\\dpy" + QByteArray::number(twips(r.top())) +
           "\\dpxsize" + QByteArray::number(twips(r.width())) + "\\dpysize" +
           QByteArray::number(twips(r.height()));
    if (item.kind == PreparedItem::Kind::Gradient) {
        // RTF drawing objects have no gradients: the strip takes the middle colour.
        const QColor a = item.fillColor, b = item.lineColor;
        // The midpoint of the two colours: (255,0,0) and (0,0,255) give (127,0,127). The strip
        // gets no outline.
        fill = QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
        out += "\\dplinehollow";
    } else
        out += "\\dplinew" + QByteArray::number(twips(item.lineWidth)) + "\\dplinecor" +
               QByteArray::number(line.red()) + "\\dplinecog" + QByteArray::number(line.green()) +
               "\\dplinecob" + QByteArray::number(line.blue()) + "\\dplinesolid";
    // Lines get no fill. Fills use pattern 1 with foreground and background set to the same
    // colour.
    if (item.kind != PreparedItem::Kind::Line && fill.isValid())
        out += "\\dpfillpat1\\dpfillfgcr" + QByteArray::number(fill.red()) + "\\dpfillfgcg" +
               QByteArray::number(fill.green()) + "\\dpfillfgcb" + QByteArray::number(fill.blue()) +
               "\\dpfillbgcr" + QByteArray::number(fill.red()) + "\\dpfillbgcg" +
               QByteArray::number(fill.green()) + "\\dpfillbgcb" + QByteArray::number(fill.blue());
    out += "}\n";
    return out;
}

} // namespace

void RtfExporter::exportReport(const PreparedReport& report, const QString& path, const Progress& progress)
{
    RtfTables tables;
    // Registered first, Arial becomes \f0, the font \deff0 names, and black becomes colour 1.
    tables.font(QStringLiteral("Arial"));
    tables.colour(Qt::black);
    // The font and colour tables head the file but are known only once every
    // page is written, so a long report's pages wait in a cache file.
    constexpr qsizetype kHeldBytes = 1 << 20;
    // Created only when the body passes the limit, so a short report stays in memory.
    std::optional<PageCacheFile> spool;
    QByteArray body;
    for (int i = 0; i < report.pageCount(); ++i) {
        const PageStore::Page page = report.pages.at(i);
        for (const PreparedItem& item : page->items) {
            switch (item.kind) {
            case PreparedItem::Kind::Text:
                body += textItem(item, tables);
                break;
            case PreparedItem::Kind::Picture:
                body += pictureItem(item);
                break;
            default:
                body += drawing(item);
                break;
            }
        }
        // Pages are separated by \page and the last one ends with \par. \fs2 makes these break
        // paragraphs 1 pt high.
        body += i + 1 < report.pageCount() ? "\\pard\\plain\\fs2\\page\n" : "\\pard\\plain\\fs2\\par\n";
        // Checked only after a whole page, so the body can pass kHeldBytes by up to one page
        // before it moves to the spool.
        if (body.size() > kHeldBytes) {
            if (!spool)
                spool.emplace();
            spool->append(body);
            body.resize(0);
        }
        if (progress)
            progress(i + 1, report.pageCount());
    }

    const QSizeF paper = report.isEmpty() ? QSizeF(210, 297) : report.pages.pageSize(0);
    ExportFile file(path);
    file.write("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n" + tables.header());
    file.write("\\paperw" + QByteArray::number(twips(paper.width())) + "\\paperh" +
               QByteArray::number(twips(paper.height())) + "\\margl0\\margr0\\margt0\\margb0" +
               (paper.width() > paper.height() ? "\\landscape" : "") + "\n");
    if (spool) {
        // The rest of the body joins the spool, which is read back into `body` in chunks of at
        // most kHeldBytes: 2.5 MiB reads as 1, 1 and 0.5 MiB.
        spool->append(body);
        for (qint64 at = 0; at < spool->size(); at += kHeldBytes) {
            spool->read(at, qsizetype(std::min<qint64>(kHeldBytes, spool->size() - at)), body);
            file.write(body);
        }
    } else {
        file.write(body);
    }
    // Closes the group that the \rtf1 header opened.
    file.write("}\n");
    file.commit();
}
