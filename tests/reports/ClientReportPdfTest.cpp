// A label sheet exported from the preview to PDF holds its addresses as text.
#include "ClientReportFixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/report/export/PdfExporter.h"

TEST_F(ClientReportFixture, AWorkLabelSheetExportsItsAddressesToPdf)
{
    // Resets both the selection picker and the sort picker to their first entries, then applies
    // the selection so the grid holds all three clients.
    AddClients(3);
    clients.NamesSel->setCurrentIndex(0);
    clients.NamesCombo->setCurrentIndex(0);
    clients.NamesSelChange();
    services.scripted().expectMessage("Work Contact Labels Ordered Vertically on Avery 7162 Label Sheets 8 * 2");
    // Item 3 of the work picker is the work label sheet. The message is scripted before the pick
    // because the pick raises it at once.
    Choose(*clients.WorkRptCombo, 3);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("RptWlabels.pdf");
    PdfExporter().exportReport(viewer.last(), pdf);
    // The skip comes after the export, so the exporter still runs on machines without pdftotext.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess process;
    // -layout keeps each label's lines on their rows, and "-" sends the text to standard output.
    process.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(process.waitForFinished(20000));
    // simplified collapses the layout's runs of blanks and breaks into single blanks, so "Workburb
    // Workcity" matches however far apart pdftotext spaced the words.
    const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
    for (const char* expected : {"First1 Surname001", "1 Work Rd", "Workburb Workcity", "VIC 3000",
                                 "First3 Surname003", "3 Work Rd"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
}
