// The templates name Arial and Courier New. Text is laid out by their widths,
// so a report breaks its lines at the same words on every machine only where
// those names resolve to fonts with the same advance widths (Liberation Sans
// and Liberation Mono, from fonts-liberation2).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontInfo>
#include <QHash>

#include "platform/report/prepare/TextMeasurer.h"
#include "platform/report/template/MemoObject.h"
#include "platform/report/template/ReportTemplate.h"
#include "platform/report/template/TemplateLoader.h"

namespace {

const QString kLine = QStringLiteral("income summary 2026 and invoices");

// Advance widths in units of 1/2048 em. Arial's regular and italic faces
// share theirs; every Courier New glyph is 1229 wide. Layout fonts are sized
// in whole hundredths of a millimetre, which can move a width by 0.2 %.
const QHash<QChar, int> kArial = {
    {'a', 1139}, {'c', 1024}, {'d', 1139}, {'e', 1139}, {'i', 455}, {'m', 1706}, {'n', 1139}, {'o', 1139},
    {'r', 682},  {'s', 1024}, {'u', 1139}, {'v', 1024}, {'y', 1024}, {' ', 569}, {'0', 1139}, {'2', 1139},
    {'6', 1139}};
const QHash<QChar, int> kArialBold = {
    {'a', 1139}, {'c', 1139}, {'d', 1251}, {'e', 1139}, {'i', 569},  {'m', 1821}, {'n', 1251}, {'o', 1251},
    {'r', 797},  {'s', 1139}, {'u', 1251}, {'v', 1139}, {'y', 1139}, {' ', 569},  {'0', 1139}, {'2', 1139},
    {'6', 1139}};

double ExpectedMm(const QFont& font)
{
    int units = 0;
    for (const QChar c : kLine) {
        if (font.family() == QStringLiteral("Courier New"))
            units += 1229;
        else
            units += (font.bold() ? kArialBold : kArial).value(c);
    }
    return units / 2048.0 * font.pointSizeF() * 25.4 / 72;
}

} // namespace

TEST(TemplateFonts, TheFamiliesTheTemplatesNameMeasureWithTheirOwnWidths)
{
    struct Case {
        const char* report;
        const char* memo;
        const char* family;
    };
    // One memo of each face the templates use; "Loan" and "Info" name no
    // family and so take the memos' default.
    const Case cases[] = {
        {"RptBorrowings", "Loan", "Arial"},           {"RptExp", "Info", "Arial"},
        {"RptExp", "RowNotes", "Arial"},              {"RptBorrowings", "EdNoPaym", "Courier New"},
        {"RptBorrowings", "ColumnTitle", "Courier New"},
    };
    TextMeasurer measurer;
    for (const Case& c : cases) {
        ReportTemplate design;
        TemplateLoader::load(QCoreApplication::applicationDirPath() + '/' + c.report + ".fr3", design);
        const auto* memo = dynamic_cast<const MemoObject*>(design.find(c.memo));
        ASSERT_NE(memo, nullptr) << c.report << ' ' << c.memo;
        const QFont& font = memo->font();
        ASSERT_EQ(font.family().toStdString(), c.family) << c.memo;
        const double expected = ExpectedMm(font);
        EXPECT_NEAR(measurer.width(kLine, font), expected, expected * 0.0025)
            << c.report << ' ' << c.memo << ": " << c.family << " resolves to " << QFontInfo(font).family().toStdString()
            << " (install fonts-liberation2)";
    }
}
