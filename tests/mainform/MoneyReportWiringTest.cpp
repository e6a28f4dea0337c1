// The report buttons of the ledger pages and "Print Options" reach the
// money reports of the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QMenu>

#include "MainFormFixture.h"
#include "platform/report/preview/RecordingReportViewer.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "reports/ReportQuestions.h"
#include "shell/AppState.h"

namespace {

// Fixture that sends every report to a recording viewer and puts the four money report templates
// and a logo in the program folder before the main window starts.
class MoneyReportWiring : public MainFormFixture {
protected:
    void SetUp() override
    {
        // This must be set before createAndShow, so that the window built there hands its reports
        // to the recorder.
        services.reportViewer = &viewer;
        // Each template is copied from the test executable's folder. A failed copy ends SetUp at
        // once, because ASSERT returns from a void function.
        for (const char* name : {"RptExp.fr3", "RptExpGrp.fr3", "RptInc.fr3", "RptIncGrp.fr3"})
            ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + '/' + name,
                                    services.paths.programFolder + name));
        // A 20 by 10 white JPEG is written as Logo.Jpg beside the templates before the window
        // starts.
        QImage logo(20, 10, QImage::Format_RGB32);
        logo.fill(Qt::white);
        ASSERT_TRUE(logo.save(services.paths.programFolder + "Logo.Jpg", "JPG"));
        createAndShow();
        ASSERT_FALSE(terminated());
        // Start-up must have used every scripted answer, so none is left over to answer a question
        // asked by a later click.
        services.scripted().verifyAllConsumed();
    }
    // Fails a test that scripted a question its clicks never asked.
    void TearDown() override { services.scripted().verifyAllConsumed(); }

    // Text of the element named Info2 on the first page of the latest report. The sort line is
    // read from there.
    QString info2() const { return viewer.last().pages.at(0)->firstNamed("Info2")->text(); }

    RecordingReportViewer viewer;
};

TEST_F(MoneyReportWiring, EachReportButtonRunsItsReportAndTheFirstNamesTheStartSortList)
{
    struct Case {
        ShapeButton* button;
        const char *objectName, *report, *hint, *sortLine;
        bool marked; // the button takes the busy look and keeps it until the next click swaps it back
    };
    // Only the grouped income button is expected to change its start colour. Its sort line
    // separates fields with commas, where the grouped expense line uses semicolons.
    const Case cases[] = {
        {form->TabExpenses->ExpensesBtn, "ExpensesBtn", "RptExp", "Expense Report - sorted as per Grid.",
         "All Records   Sorted by Date;Bus;Expense;Supplier;Invoice", false},
        {form->TabExpenses->ExpGrpBtn, "ExpGrpBtn", "RptExpGrp",
         "Grouped Expense Report - Use for Accounting - sorted by Accounting Order.",
         "All = y    Sorted by Bus;Code;Cat;Date", false},
        {form->TabIncome->IncomeBtn, "IncomeBtn", "RptInc", "Income Report - sorted as per Grid.",
         "All Records   Sorted by Date;Bus;Income;Source;Invoice", false},
        {form->TabIncome->IncGrpBtn, "IncGrpBtn", "RptIncGrp",
         "Grouped Income Report - Use for Accounting - sorted by Accounting Order.",
         "All = y    Sorted by Bus,Code,Cat,Date", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        EXPECT_EQ(c.button->objectName(), c.objectName);
        EXPECT_EQ(c.button->toolTip(), c.hint);
        // Each click must ask the omit-notes question exactly once. It is answered No here.
        services.scripted().expectConfirm(ReportQuestions::OmitNotesText, ModalResult::No);
        // The colour is read just before this click, so any change seen afterwards comes from this
        // click alone.
        const QColor before = c.button->startColor();
        c.button->click();
        // ASSERT stops the loop here, so info2 never reads the pages of an earlier case's report.
        ASSERT_EQ(viewer.last().name, c.report);
        EXPECT_EQ(info2(), c.sortLine);
        EXPECT_EQ(c.button->startColor() != before, c.marked);
    }
    // One report per click and no extra runs.
    EXPECT_EQ(viewer.count(), 4);
}

TEST_F(MoneyReportWiring, PrintOptionsAsksAndKeepsTheAnswer)
{
    auto* item = form->findChild<QAction*>("PrintOptions1");
    ASSERT_TRUE(item);
    // The item must sit under the Configure1 menu, not only exist somewhere in the form.
    EXPECT_EQ(item->parent(), form->Configure1);
    EXPECT_EQ(item->text(), "Print Options");
    EXPECT_EQ(item->statusTip(), "View / Hide report Colouring");
    // The first trigger is answered No and the second Yes, so the stored setting must follow each
    // answer rather than flip on every trigger.
    services.scripted().expectConfirm(ReportQuestions::PrintBackgroundsText, ModalResult::No);
    item->trigger();
    EXPECT_EQ(form->state().settings.PrintAllowStr, "No");
    services.scripted().expectConfirm(ReportQuestions::PrintBackgroundsText, ModalResult::Yes);
    item->trigger();
    EXPECT_EQ(form->state().settings.PrintAllowStr, "Yes");
}

} // namespace
