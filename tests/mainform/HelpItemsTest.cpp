// Every Help item and File > "Save" / "Splash Screen" show their text in the
// help window, which prints it under the same heading.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "MainFormFixture.h"
#include "platform/report/preview/RecordingReportViewer.h"
#include "platform/ui/widgets/BlinkLabel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "shell/AppState.h"
#include "shell/windows/TMsgForm.h"

namespace {

// Fixture that starts the main form with a recording report viewer and puts a report layout and a
// logo image in the program folder, so printing from the help window is captured by the test
// instead of previewed.
class HelpItems : public StartedMainForm {
protected:
    void prepare() override
    {
        // Each print lands in viewer, whose count() and last() the test reads after every item.
        services.reportViewer = &viewer;
        // The layout is copied from the folder of the test binary; QFile::copy does not overwrite,
        // so this assertion also fails if the file is already in the program folder.
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/RptMsg.fr3",
                                services.paths.programFolder + "RptMsg.fr3"));
        // A 20 by 15 white image is saved as a JPG named Logo.Jpg in the program folder.
        QImage logo(20, 15, QImage::Format_RGB32);
        logo.fill(Qt::white);
        ASSERT_TRUE(logo.save(services.paths.programFolder + "Logo.Jpg", "JPG"));
    }
    RecordingReportViewer viewer;
};

TEST_F(HelpItems, EachItemShowsItsHeadingAndPrintsItAsTheReportHeading)
{
    struct Case {
        const char* item;
        const char* heading;
    };
    // Pairs each QAction object name with the text expected both on the window's FlashHelp label
    // and as the first line of its text; the last two are File menu items, not Help items.
    const Case cases[] = {
        {"HelpBeginners", "BEGINNERS :"},
        {"HelpColors", "COLOURS :"},
        {"HelpConfiguration", "CONFIGURATION :"},
        {"HelpDisplay", "DISPLAY :"},
        {"HelpEditing", "EDITING :"},
        {"HelpFiltering", "FILTERING :"},
        {"HelpFormulas", "FORMULAS :"},
        {"HelpGrids", "GRIDS :"},
        {"HelpHints", "HINTS :"},
        {"HelpLoans", "LOANS :"},
        {"HelpPrinting", "PRINTING :"},
        {"HelpReports", "REPORTS :"},
        {"HelpCleverFiltering", "CLEVER  FILTERING :"},
        {"HelpDuplicateRecordError", "DUPLICATE  RECORD  ERROR :"},
        {"HelpInvoicesReceipts", "INVOICES,  RECIEPTS :"},
        {"HelpLogo", "LOGO :"},
        {"HelpReportExporting", "REPORT  EXPORTING :"},
        {"HelpStructuredQueryLanguage", "STRUCTURED  QUERY  LANGUAGE  -  SQL :"},
        {"HelpBusinessCards", "BUSINESS  CARDS :"},
        {"HelpGroupedReports", "GROUPED  REPORTS :"},
        {"HelpPeriodYearTaxation", "PERIOD,  YEAR,  TAXATION :"},
        {"HelpRepairFaults", "REPAIR  FAULTS :"},
        {"HelpTaxationBreakdown", "TAXATION  BREAKDOWN :"},
        {"HelpWindowsVistaCompatibility", " Windows Vista / Win7 Compatibility :"},
        {"Save1", "This software AUTOMATICALLY saves your data when you Exit."},
        {"SplashScreen1", " WINDOWS COMPATIBILITY :"},
    };
    for (const Case& c : cases) {
        // Tags every failure inside the loop with the item's name.
        SCOPED_TRACE(c.item);
        auto* item = form->findChild<QAction*>(c.item);
        ASSERT_TRUE(item);
        QString shownHeading, shownText;
        // trigger() opens the help window modally and does not return until it closes, so the
        // checks are queued on a zero timer that runs inside the modal loop. Clicking Print then
        // Close ends that loop.
        QTimer::singleShot(0, [&] {
            auto* help = qobject_cast<TMsgForm*>(QApplication::activeModalWidget());
            ASSERT_TRUE(help) << "no help window";
            // The help window must be parented to the main form.
            EXPECT_EQ(help->parent(), form.data());
            shownHeading = help->FlashHelp->text();
            shownText = help->HMsg->toPlainText();
            help->PrintBtn->click();
            help->CloseBtn->click();
        });
        // Taken before the trigger so that exactly one print per item can be checked.
        const int printedBefore = viewer.count();
        item->trigger();
        EXPECT_EQ(shownHeading, c.heading);
        EXPECT_EQ(shownText.split('\n').value(0), c.heading);
        // HelpText is compared with its CRLF breaks turned into LF, as the text edit returns them.
        EXPECT_EQ(form->state().HelpText.replace("\r\n", "\n"), shownText);
        ASSERT_EQ(viewer.count(), printedBefore + 1);
        // The RptHead band on the first printed page holds the heading as its only line.
        EXPECT_EQ(viewer.last().pages.at(0)->firstNamed("RptHead")->lines, QStringList{c.heading});
        // No TMsgForm is left under the form, so each window is freed before the next item opens.
        EXPECT_TRUE(form->findChildren<TMsgForm*>().isEmpty()) << "the window is freed";
    }
    // After the loop HelpText holds the last item's text, Splash Screen, which must name the
    // program folder.
    EXPECT_TRUE(form->state().HelpText.contains(form->state().paths.ProgramFolder)) << "Splash Screen's paths";
}

} // namespace
