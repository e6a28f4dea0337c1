// Installed for every user, the program folder read-only to its owner: a
// template the owner saves from the designer and a logo of their own are
// kept in the owner's folder, and every later run, in the session and after
// a restart, uses them; without them the shipped ones come back.
#include <gtest/gtest.h>

#include <QFile>
#include <QKeyEvent>
#include <QToolButton>
#include <functional>
#include <optional>

#include "ReportTestSupport.h"
#include "platform/report/designer/DesignDocument.h"
#include "platform/report/designer/DesignSurface.h"
#include "platform/report/designer/ReportDesigner.h"
#include "platform/report/preview/PreviewReportViewer.h"
#include "platform/report/preview/RecordingReportViewer.h"
#include "platform/report/preview/ReportPreview.h"
#include "platform/report/template/PictureObject.h"
#include "records/office/OfficePage.h"
#include "reports/BillingDocuments.h"
#include "reports/BusinessCards.h"
#include "reports/ReportDatasets.h"
#include "shell/AppState.h"
#include "shell/books/DatabaseOpener.h"
#include "support/DatasetRows.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestServices.h"
#include "support/WhenModal.h"

namespace {

// The program as installed: shipped templates and logo in a program folder
// the owner cannot write, and a fresh folder of the owner's own.
class InstalledServices : public TestServices {
public:
    InstalledServices()
    {
        own = separateOwnersFolder();
        ReportTestSupport::InstallTemplates(paths.programFolder,
                                            {"RptInvoice.fr3", "RptBusCard1.fr3", "RptWenv.fr3"});
        ReportTestSupport::WriteLogo(paths.programFolder + "Logo.Jpg", Qt::darkGreen); // 60 x 30
    }
    QString own;
};

// One run of the program over those folders: its state, books and reports.
struct ProgramRun {
    explicit ProgramRun(Services& services) : services(services)
    {
        EXPECT_TRUE(DatabaseOpener(state, *services.dialogs).OpenDatabase());
    }
    // The one-client invoice of the current client, as the picker starts it.
    void invoice(ScriptedDialogs& dialogs)
    {
        dialogs.expectMessage("1 Client - Several Invoice Records");
        documents.FinanceRptPickerChange(0);
    }

    Services& services;
    AppState state{FixedPaths::From(services.paths)};
    OfficePage office{state.settings, *services.dialogs};
    ReportDatasets datasets{state};
    BillingDocuments documents{state, services, datasets, office};
    BusinessCards cards{state, services, office};
};

TemplateNode* Named(TemplateNode& node, const QString& name)
{
    if (node.attribute(QStringLiteral("name")) == name)
        return &node;
    for (int i = 0; i < node.childCount(); ++i)
        if (TemplateNode* found = Named(*node.child(i), name))
            return found;
    return nullptr;
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class OwnersProgramFolder : public ::testing::Test {
protected:
    OwnersProgramFolder()
    {
        // As a run decides it, the program folder being closed to its user.
        EXPECT_EQ(ProgramFiles::OwnFolderOf(services.paths.programFolder, services.own), services.own);
        services.reportViewer = &recorder;
        AppendRow(run->state.Names, {{"Ref", 1}, {"Title", "Ms"}, {"Surname", "Lee"}, {"Service", "Advice"}});
    }
    void TearDown() override { services.scripted().verifyAllConsumed(); }

    const PreparedItem* lastLogo() const { return recorder.last().pages.at(0)->firstNamed("Picture1"); }
    // The shipped template, as the build copied it beside the program.
    static QByteArray Shipped(const char* name)
    {
        return Bytes(QCoreApplication::applicationDirPath() + '/' + name);
    }

    InstalledServices services;
    ReadOnlyFolder closed{services.paths.programFolder};
    RecordingReportViewer recorder;
    std::optional<ProgramRun> run{std::in_place, services};
};

TEST_F(OwnersProgramFolder, ATemplateSavedFromTheDesignerIsTheOwnersAndEveryLaterRunLoadsIt)
{
    run->invoice(services.scripted());
    const double shippedLeft = lastLogo()->rect.left();

    // The owner edits the invoice from its preview: the logo 20 mm to the right, then Save.
    PreviewReportViewer preview(*services.dialogs, *services.shell, *services.clipboard);
    services.reportViewer = &preview;
    const QString owners = services.own + "RptInvoice.fr3";
    bool edited = false;
    WhenModal([&](QWidget* modal) {
        auto* shown = qobject_cast<ReportPreview*>(modal);
        ASSERT_NE(shown, nullptr);
        WhenModal([&](QWidget* designerWindow) {
            auto* designer = qobject_cast<ReportDesigner*>(designerWindow);
            ASSERT_NE(designer, nullptr);
            // The title names the file Save writes.
            EXPECT_TRUE(designer->windowTitle().startsWith("Report designer - " + owners));
            TemplateNode* logo = Named(designer->document().root(), "Picture1");
            ASSERT_NE(logo, nullptr);
            designer->surface().select({logo});
            for (int i = 0; i < 20; ++i) {
                QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
                QCoreApplication::sendEvent(&designer->surface(), &right);
            }
            // No question: the scripted dialogs fail on any.
            EXPECT_TRUE(designer->save());
            EXPECT_FALSE(designer->document().isModified());
            designer->reject();
            if (designer->isVisible()) // the save failed above: the test goes on all the same
                designer->done(QDialog::Rejected);
            edited = true;
        });
        shown->findChild<QToolButton*>("EditBtn")->click();
        // The preview shows the report prepared again from what was saved.
        EXPECT_DOUBLE_EQ(shown->report().pages.at(0)->firstNamed("Picture1")->rect.left(), shippedLeft + 20);
        shown->reject();
    });
    run->invoice(services.scripted());
    ASSERT_TRUE(edited);
    services.reportViewer = &recorder;
    EXPECT_TRUE(Bytes(owners).contains(R"(<Picture name="Picture1" left="20")"))
        << Bytes(owners).toStdString();
    EXPECT_EQ(Bytes(services.paths.programFolder + "RptInvoice.fr3"), Shipped("RptInvoice.fr3"));

    // The next run in this session, and a run after a restart, load the owner's template.
    run->invoice(services.scripted());
    EXPECT_DOUBLE_EQ(lastLogo()->rect.left(), shippedLeft + 20);
    run.emplace(services);
    run->invoice(services.scripted());
    EXPECT_DOUBLE_EQ(lastLogo()->rect.left(), shippedLeft + 20);

    // Taking the owner's copy away brings back the shipped one.
    ASSERT_TRUE(QFile::remove(owners));
    run->invoice(services.scripted());
    EXPECT_DOUBLE_EQ(lastLogo()->rect.left(), shippedLeft);
}

TEST_F(OwnersProgramFolder, AnOwnersLogoIsTheLogoOfEveryReportAndCard)
{
    // The logo's size on the invoice, each card and the envelope, as "32x24".
    auto logos = [this] {
        QStringList sizes;
        auto add = [&sizes](const QImage& image) {
            sizes << QString("%1x%2").arg(image.width()).arg(image.height());
        };
        run->invoice(services.scripted());
        add(lastLogo()->image);
        services.scripted().expectMessage("Business Cards on Sheets 10 * 2 (Avery 8413 ?\?)");
        run->cards.BusCardBtnClick();
        for (int n = 1; n <= BusinessCards::kCards; ++n)
            add(recorder.last().pages.at(0)->firstNamed(QString("L%1").arg(n))->image);
        // The work envelope's template links the logo by name.
        Report envelope("RptWenv");
        envelope.setProgramFiles(ProgramFiles(services.paths));
        envelope.LoadFromFile(services.paths.programFolder + "RptWenv.fr3");
        add(envelope.FindObjectAs<PictureObject>("Picture1")->imageForPrint());
        return sizes;
    };
    EXPECT_EQ(logos(), QStringList(12, QStringLiteral("60x30")));

    // Named as the help tells the owner, put there while the program runs.
    QImage owners(32, 24, QImage::Format_RGB32);
    owners.fill(Qt::darkRed);
    ASSERT_TRUE(owners.save(services.own + "Logo.JPG", "JPG"));
    EXPECT_EQ(logos(), QStringList(12, QStringLiteral("32x24")));

    ASSERT_TRUE(QFile::remove(services.own + "Logo.JPG"));
    EXPECT_EQ(logos(), QStringList(12, QStringLiteral("60x30")));
}

} // namespace
