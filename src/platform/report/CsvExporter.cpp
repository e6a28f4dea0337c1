/*
 * Writes a prepared report as comma-separated text, one block of rows per page. Text items are
 * grouped into rows by their tops and ordered left to right within each row. Each page's text is
 * encoded with Cp1252::encode and written before progress hears of that page, and the file is
 * committed after the last page.
 */
#include "platform/report/CsvExporter.h"

#include <algorithm>

#include "common/Cp1252.h"
#include "platform/report/ExportFile.h"
#include "platform/report/PreparedReport.h"

namespace {
constexpr double kSameRow = 0.5; // mm: texts whose tops differ less share a row
}

QString CsvExporter::field(const QString& text)
{
    // Quoting is needed only for commas, quotes and line breaks. Inside the quotes each quote
    // doubles, so say "hi" becomes "say ""hi""".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void CsvExporter::exportReport(const PreparedReport& report, const QString& path, const Progress& progress)
{
    ExportFile file(path);
    for (int p = 0; p < report.pageCount(); ++p) {
        std::vector<const PreparedItem*> texts;
        for (const PreparedItem& item : report.pages[p].items)
            if (item.kind == PreparedItem::Kind::Text)
                texts.push_back(&item);
        std::stable_sort(texts.begin(), texts.end(), [](const PreparedItem* a, const PreparedItem* b) {
            return a->rect.top() < b->rect.top();
        });
        QString out;
        for (size_t i = 0; i < texts.size();) {
            size_t j = i;
            // Each row is measured from its first item, not chained: tops of 0, 0.3 and 0.6 mm put
            // the third item in a new row.
            while (j < texts.size() && texts[j]->rect.top() - texts[i]->rect.top() < kSameRow)
                ++j;
            std::vector<const PreparedItem*> row(texts.begin() + i, texts.begin() + j);
            std::stable_sort(row.begin(), row.end(), [](const PreparedItem* a, const PreparedItem* b) {
                return a->rect.left() < b->rect.left();
            });
            QStringList fields;
            for (const PreparedItem* item : row)
                fields << field(item->lines.join(QStringLiteral("\r\n")));
            out += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
            i = j;
        }
        file.write(Cp1252::encode(out));
        if (progress)
            progress(p + 1, report.pageCount());
    }
    file.commit();
}
