// libFuzzer target: any bytes as a report template, loaded and, when the
// loader takes them, prepared into pages over a few rows of made-up data.
// A template may be refused (ReportError); anything else that escapes, and
// every crash, hang, leak or memory blow-up, is a finding. See README.md.
#include <QDate>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzInput.h"
#include "common/AppError.h"
#include "common/TimeSource.h"
#include "platform/report/ReportError.h"
#include "platform/report/prepare/ReportDataSource.h"
#include "platform/report/prepare/ReportEngine.h"
#include "platform/report/template/ReportPage.h"
#include "platform/report/template/ReportTemplate.h"
#include "platform/report/template/TemplateLoader.h"

namespace {

constexpr int kRows = 4;

// Answers every field of every row, its kind of value picked from the field's
// name, so that templates of any field names reach the layout.
class AnyFieldSource : public ReportDataSource {
public:
    void first() override
    {
        row_ = 0;
        eof_ = false;
    }
    void next() override
    {
        if (row_ + 1 < kRows)
            ++row_;
        else
            eof_ = true;
    }
    bool eof() const override { return eof_; }
    int recordCount() const override { return kRows; }
    QStringList fieldNames() const override { return {}; }
    Place place() const override { return quint64(row_); }
    void returnTo(const Place& place) override { row_ = place ? int(*place) : row_; }
    QVariant fieldValue(const QString& field) const override
    {
        switch (qHash(field) % 5) {
        case 0:
            return QVariant();
        case 1:
            return row_ * 1234.5 - 1000;
        case 2:
            return QDate(2026, 1, 1).addDays(row_ * 40);
        case 3:
            return QStringLiteral("Text of row %1\r\nwith a second line").arg(row_);
        default:
            return row_ % 2 ? QStringLiteral("Group A") : QStringLiteral("Group B");
        }
    }

private:
    int row_ = 0;
    bool eof_ = true;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = WriteFuzzInput(QStringLiteral("Fuzz.fr3"), data, size);
    ReportTemplate design;
    try {
        TemplateLoader::load(path, design);
    } catch (const ReportError&) {
        return 0;
    }
    std::vector<std::unique_ptr<AnyFieldSource>> sources;
    QHash<QString, ReportDataSource*> datasets;
    for (const auto& page : design.pages())
        for (const DataSection& section : page->sections) {
            sources.push_back(std::make_unique<AnyFieldSource>());
            datasets.insert(section.master->datasetName(), sources.back().get());
        }
    const FixedClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 5, 31)));
    const PrintHooks hooks;
    ReportEngine engine(design, datasets, clock, hooks);
    try {
        engine.prepare(QStringLiteral("RptFuzz"));
    } catch (const ReportError&) {
    }
    return 0;
}
