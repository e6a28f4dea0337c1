// The preview's PDF export of a money report holds its totals as text.
#include "MoneyReportFixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/report/PdfExporter.h"

TEST_F(MoneyReportFixture, GroupedExpenseReportExportsItsSubtotalsAndTotalsToPdf)
{
    AddExpenses();
    answerOmitNotes(ModalResult::No);
    reports.ExpGrpBtnClick();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("RptExpGrp.pdf");
    PdfExporter().exportReport(viewer.last(), pdf);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess process;
    process.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(process.waitForFinished(20000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
    for (const char* expected : {"Grouped Expense Report", "All = y Sorted by Bus;Code;Cat;Date",
                                 "10 Car 2 Records", "165", "4 Records", "1,485", "135", "Page 1"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
}
