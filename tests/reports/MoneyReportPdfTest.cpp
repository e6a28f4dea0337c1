// The preview's PDF export of a money report holds its totals as text.
#include "MoneyReportFixture.h"

#include <QTemporaryDir>

#include "platform/report/export/PdfExporter.h"
#include "support/PdfText.h"

// Exports the grouped expense report to PDF and reads its text back, skipping when pdftotext is
// missing. `simplified` turns runs of spaces into one, so group lines laid out as "10  Car   2
// Records" match the single-spaced strings; 165 is 110+55 for B1 10 Car.
TEST_F(MoneyReportFixture, GroupedExpenseReportExportsItsSubtotalsAndTotalsToPdf)
{
    AddExpenses();
    answerOmitNotes(ModalResult::No);
    reports.ExpGrpBtnClick();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("RptExpGrp.pdf");
    PdfExporter().exportReport(viewer.last(), pdf);
    const std::optional<QString> laidOut = PdfText(pdf);
    if (!laidOut)
        GTEST_SKIP() << "pdftotext is not installed";
    const QString text = laidOut->simplified();
    for (const char* expected : {"Grouped Expense Report", "All = y Sorted by Bus;Code;Cat;Date",
                                 "10 Car 2 Records", "165", "4 Records", "1,485", "135", "Page 1"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
}
