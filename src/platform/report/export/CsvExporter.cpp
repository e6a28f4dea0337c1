#include "platform/report/export/CsvExporter.h"

#include <algorithm>
#include <set>

#include "common/Cp1252.h"
#include "platform/report/export/ExportFile.h"
#include "platform/report/prepared/PreparedReport.h"

namespace {

constexpr double kSameRow = 0.5;  // mm: texts whose tops differ less share a row
constexpr double kSameLeft = 0.5; // mm: data band texts whose left edges differ less share a column

// The left edges of the data band's texts, one per column, left to right.
// The rows of one template object share their edges, so the distinct edges
// of a long report are few.
std::vector<double> ColumnLefts(const PreparedReport& report)
{
    std::set<double> lefts;
    for (const PreparedPage& page : report.pages)
        for (const PreparedItem& item : page.items)
            if (item.fromDataBand && item.kind == PreparedItem::Kind::Text)
                lefts.insert(item.rect.left());
    std::vector<double> columns;
    for (double left : lefts)
        if (columns.empty() || left - columns.back() >= kSameLeft)
            columns.push_back(left);
    return columns;
}

// The column whose span [left, next left) holds `left`; left of the first
// column counts as the first.
int ColumnOf(double left, const std::vector<double>& columns)
{
    const auto after = std::upper_bound(columns.begin(), columns.end(), left + kSameLeft / 2);
    return std::max(0, int(after - columns.begin()) - 1);
}

} // namespace

QString CsvExporter::field(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void CsvExporter::exportReport(const PreparedReport& report, const QString& path, const Progress& progress)
{
    // Every band's texts go in the columns the data rows define, so totals
    // and headings stand in the fields of the values they belong to. A
    // report without a data band writes each line's texts side by side.
    const std::vector<double> columns = ColumnLefts(report);
    ExportFile file(path);
    for (int p = 0; p < report.pageCount(); ++p) {
        const PageStore::Page page = report.pages.at(p);
        std::vector<const PreparedItem*> texts;
        for (const PreparedItem& item : page->items)
            if (item.kind == PreparedItem::Kind::Text)
                texts.push_back(&item);
        std::stable_sort(texts.begin(), texts.end(), [](const PreparedItem* a, const PreparedItem* b) {
            return a->rect.top() < b->rect.top();
        });
        QString out;
        for (size_t i = 0; i < texts.size();) {
            size_t j = i;
            while (j < texts.size() && texts[j]->rect.top() - texts[i]->rect.top() < kSameRow)
                ++j;
            std::vector<const PreparedItem*> row(texts.begin() + i, texts.begin() + j);
            std::stable_sort(row.begin(), row.end(), [](const PreparedItem* a, const PreparedItem* b) {
                return a->rect.left() < b->rect.left();
            });
            QStringList fields;
            for (const PreparedItem* item : row) {
                const QString text = item->lines.join(QStringLiteral("\r\n"));
                if (columns.empty()) {
                    fields << text;
                    continue;
                }
                const int column = ColumnOf(item->rect.left(), columns);
                while (fields.size() <= column)
                    fields << QString();
                // Two texts in one column share its field.
                QString& cell = fields[column];
                cell = cell.isEmpty() ? text : cell + QLatin1Char(' ') + text;
            }
            for (QString& f : fields)
                f = field(f);
            out += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
            i = j;
        }
        file.write(Cp1252::encode(out));
        if (progress)
            progress(p + 1, report.pageCount());
    }
    file.commit();
}
