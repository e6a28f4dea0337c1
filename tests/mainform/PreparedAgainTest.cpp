// A report prepared again from its preview's designer (the design saved as
// it stands, or previewed) gives the first preparation's pages: the first
// walk left the pages on their last rows and the after-print hooks spent the
// title-click sorts, and neither shows in what is prepared again.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>

#include "MainFormFixture.h"
#include "platform/report/Report.h"
#include "platform/report/ReportSource.h"
#include "platform/report/designer/DesignDocument.h"
#include "platform/report/preview/ReportViewer.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientsPage.h"
#include "records/diary/DiaryPage.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "reports/ReportQuestions.h"
#include "shell/AppState.h"
#include "support/DatasetRows.h"
#include "support/SamePages.h"

namespace {

// Keeps each report's pages, then prepares it again as the designer does:
// saved unchanged (the file loaded again) twice, then previewed.
class PreparingAgain : public ReportViewer {
public:
    void showReport(PreparedReport report, const ReportSource* source) override
    {
        name = report.name;
        first = PagesOf(report);
        again.clear();
        const QString path = source->report().templatePath();
        again.push_back(PagesOf(source->prepareFile(path)));
        again.push_back(PagesOf(source->prepareFile(path)));
        again.push_back(PagesOf(source->prepareDesign(DesignDocument::open(path)->build())));
    }

    QString name;
    std::vector<PreparedPage> first;
    std::vector<std::vector<PreparedPage>> again;
};

class PreparedAgain : public StartedMainForm {
protected:
    void prepare() override
    {
        services.reportViewer = &viewer;
        const QDir installed(QCoreApplication::applicationDirPath());
        for (const QString& name : installed.entryList({"*.fr3"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(installed.filePath(name), services.paths.programFolder + name));
        QImage logo(20, 10, QImage::Format_RGB32);
        logo.fill(Qt::white);
        ASSERT_TRUE(logo.save(form->state().paths.LogoFileName(), "JPG"));

        AppState& state = form->state();
        for (int i = 1; i <= 3; ++i) {
            AppendRow(state.Expend, {{"Supplier", QString("Supplier %1").arg(i)},
                                     {"Cat", i == 2 ? "Rent" : "Fuel"},
                                     {"Office", 10 * i},
                                     {"Tax", i},
                                     {"Bank", 11 * i}});
            AppendRow(state.Income,
                      {{"Sourc", QString("Source %1").arg(i)}, {"Sales", 5 * i}, {"Bank", 5 * i}});
            AppendRow(state.Names, {{"Ref", i},
                                    {"FirstName", "Client"},
                                    {"Surname", QString("Number %1").arg(i)},
                                    {"Wcity", QString("City %1").arg(i)},
                                    {"Taxable", 10 * i}});
        }
    }

    static void pick(QComboBox& picker, int item)
    {
        picker.setCurrentIndex(item);
        emit picker.activated(item);
    }

    PreparingAgain viewer;
};

TEST_F(PreparedAgain, EveryReportPreparedAgainGivesTheFirstPreparationsPages)
{
    ClientsPage& clients = *form->TabClients;
    const QString omitNotes = ReportQuestions::OmitNotesText;
    struct Case {
        const char* report;
        std::function<void()> start; // the user's click, its questions answered
    };
    const Case cases[] = {
        // The first of each page's list reports shows the title-click sort the run started with.
        {"RptExp",
         [&] {
             services.scripted().expectConfirm(omitNotes, ModalResult::No);
             form->TabExpenses->ExpensesBtn->click();
         }},
        {"RptExpGrp",
         [&] {
             services.scripted().expectConfirm(omitNotes, ModalResult::Yes);
             form->TabExpenses->ExpGrpBtn->click();
         }},
        {"RptInc",
         [&] {
             services.scripted().expectConfirm(omitNotes, ModalResult::No);
             form->TabIncome->IncomeBtn->click();
         }},
        {"RptHaddr",
         [&] {
             services.scripted().expectMessage("Home Address Listing on Avery A4 Plain Paper");
             services.scripted().expectConfirm(omitNotes, ModalResult::No);
             pick(*clients.HomeRptCombo, 0);
         }},
        {"RptInvoice",
         [&] {
             services.scripted().expectMessage("1 Client - Several Invoice Records");
             pick(*clients.FinanceRptPicker, 0);
         }},
        {"RptInvMult",
         [&] {
             services.scripted().expectMessage("Multiple Clients - 1 Invoice each");
             pick(*clients.FinanceRptPicker, 1);
         }},
        {"RptDiary", [&] { form->TabDiary->DiaryBtn->click(); }},
    };
    AppState& state = form->state();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        // Each run starts on the first rows, away from where a walk ends.
        for (Dataset* rows : {&state.Expend, &state.Income, &state.Names})
            rows->First();
        c.start();
        ASSERT_EQ(viewer.name, c.report);
        ASSERT_EQ(viewer.again.size(), 3u);
        for (const std::vector<PreparedPage>& pages : viewer.again)
            EXPECT_TRUE(SamePages(viewer.first, pages));
        services.scripted().verifyAllConsumed();
    }
}

} // namespace
