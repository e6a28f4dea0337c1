/*
 * Test helpers around a Report whose clock is a fixed time. Templates are written as UTF-8 files
 * in a temporary folder and loaded from there. Prepared reports are searched page by page for the
 * texts of items with a given name, and in-memory row sources are built from field lists and rows
 * of values.
 */
#include "ReportFixture.h"

#include <QFile>

ReportFixture::ReportFixture()
{
    // Set in the constructor so that every template loaded later sees the fixed time.
    report.setClock(&clock);
}

QString ReportFixture::writeFile(const QString& name, const QString& text) const
{
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    return file.fileName();
}

void ReportFixture::load(const QString& xml)
{
    // Text that already starts with <Report, after trimming whitespace, is kept as it is; anything
    // else is wrapped.
    const QString text = xml.trimmed().startsWith(QLatin1String("<Report"))
                             ? xml
                             : QStringLiteral("<Report>") + xml + QStringLiteral("</Report>");
    // Every load writes to the same Rpt.fr3, replacing the previous template.
    ASSERT_TRUE(report.LoadFromFile(writeFile(QStringLiteral("Rpt.fr3"), text)));
}

PreparedReport ReportFixture::prepare(const QString& xml)
{
    load(xml);
    return report.PrepareReport();
}

QStringList ReportFixture::texts(const PreparedReport& prepared, const QString& name)
{
    QStringList out;
    // Pages are counted from 1, and pageTexts takes page - 1 as the index.
    for (int p = 1; p <= prepared.pageCount(); ++p)
        out << pageTexts(prepared, p, name);
    return out;
}

QStringList ReportFixture::pageTexts(const PreparedReport& prepared, int page, const QString& name)
{
    QStringList out;
    for (const PreparedItem* item : prepared.pages.at(page - 1)->itemsNamed(name))
        out << item->text();
    return out;
}

std::unique_ptr<MemoryReportSource> ReportFixture::rows(const QStringList& fields,
                                                        const std::vector<std::vector<QVariant>>& values)
{
    auto source = std::make_unique<MemoryReportSource>(fields);
    for (const auto& row : values)
        source->addRow(row);
    return source;
}
