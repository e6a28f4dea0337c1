/*
 * Drives TMainForm through TestServices, which provide scripted dialogs, a fixed connection state
 * and a shell that records what it opens. A LocalHttpServer serves the program and a signature
 * from TestSigner, and the settings point at that server. The tests cover the start text, choosing
 * a product, the version readout, the browser path, a signed download that replaces the installed
 * file, failures that leave it untouched, refusal while offline, closing during a slow transfer,
 * and the label colours. Each test builds its window through Open(), and TearDown checks that
 * every scripted dialog was used.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <memory>
#include <optional>

#include "LocalHttpServer.h"
#include "TestSigner.h"
#include "common/TextContrast.h"
#include "platform/ui/widgets/BlinkLabel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "support/ListInput.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestServices.h"
#include "support/TextOnBackground.h"
#include "update/TMainForm.h"

namespace {

// Given whole to expectConfirm, including its "\n\r\n\r" breaks.
const QString CheckQuestion =
    "Check Web for Upgrade ?\n\r\n\rVerify there is a more recent Version, then ... "
    "\n\r\n\rMINIMISE THE BROWSER\n\r\n\r Download.";
const QString DownloadQuestion = "Download the Upgrade ?";
const QByteArray InstalledGlancet = QByteArray("MZ old Glancet build QLVB1:6.2.2.0; tail");
const QByteArray NewGlancet = QByteArray(2600, 'g') + "QLVB1:6.3.0.0;";

class TMainFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("no_proxy", "127.0.0.1");
        // The download and upgrades-page addresses are built on this base, so they reach the local
        // server.
        settings.UpdateServerAddress = server.baseUrl();
        settings.UpdatePublicKey = signer.publicKeyBase64();
        // Without an InstallFolder setting, a product lies in programFolder under its own name.
        glancetPath = services.paths.programFolder + "Glancet";
    }

    // Fails the test if any scripted dialog was never shown.
    void TearDown() override { services.scripted().verifyAllConsumed(); }

    TMainForm& Open()
    {
        // A new window on each call picks up settings changed just before, which the looping tests
        // rely on.
        form = std::make_unique<TMainForm>(services, settings);
        form->show();
        return *form;
    }

    template <class T> T* Control(const char* name) const
    {
        T* found = form->findChild<T*>(name);
        // Records a failure naming the control when it is absent.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QStringList MemoLines() const { return Control<QTextEdit>("Memo1")->toPlainText().split('\n'); }

    void Choose(const QString& product)
    {
        auto* list = Control<QComboBox>("Selecta");
        const int index = list->findText(product);
        ASSERT_GE(index, 0);
        list->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, so the signal is sent by hand to stand for a
        // user's choice.
        emit list->activated(index);
    }

    void Install(const QByteArray& contents)
    {
        // Makes the folder first, since the InstallFolder test points at a folder that does not
        // exist yet.
        QDir().mkpath(QFileInfo(glancetPath).path());
        QFile f(glancetPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }

    QByteArray Installed() const
    {
        QFile f(glancetPath);
        // "<missing>" differs from any contents these tests install.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    void ServeNewGlancet()
    {
        server.serve("/FTP/Glancet.exe", {200, NewGlancet, std::nullopt, {}});
        // The signature lies at the program's path with ".sig" added.
        server.serve("/FTP/Glancet.exe.sig", {200, signer.sign(NewGlancet), std::nullopt, {}});
    }

    // Runs the check for Glancet, skipping the browser and asking for the
    // download; refusal is the message box expected when it is refused.
    void CheckAndDownloadGlancet(std::optional<QString> refusal = std::nullopt)
    {
        Choose("Glancet");
        // No to the browser question and Yes to the download. Any refusal message is expected
        // after both.
        services.scripted().expectConfirm(CheckQuestion, ModalResult::No);
        services.scripted().expectConfirm(DownloadQuestion, ModalResult::Yes);
        if (refusal)
            services.scripted().expectMessage(*refusal);
        Control<ShapeButton>("CheckBtn")->click();
    }

    TestServices services;
    LocalHttpServer server;
    TestSigner signer;
    NovoliftSettings settings;
    QString glancetPath;
    std::unique_ptr<TMainForm> form;
};

TEST_F(TMainFormTest, TheStartSaysWhetherTheMachineIsOnline)
{
    struct Case {
        bool online;
        QString title;
        QStringList memo;
        QString status;
    };
    const QList<Case> cases = {
        {true,
         " Connected  to  Internet",
         {"", "Connected  to  Internet", "", "Select Software to UpGrade"},
         "Connected"},
        {false, " No  Internet  Connection", {"", "No  Internet  Connection"}, "Not Connected"},
    };
    for (const Case& c : cases) {
        // Set before Open, because the window reads the state when it starts.
        services.fixedConnection().set(c.online);
        Open();
        EXPECT_EQ(form->windowTitle(), c.title);
        EXPECT_EQ(MemoLines(), c.memo);
        EXPECT_EQ(form->values().ConnectionStatus, c.status);
        EXPECT_FALSE(Control<ShapeButton>("CheckBtn")->isVisible());
        EXPECT_FALSE(Control<BlinkLabel>("CurVer")->isVisible());
        EXPECT_EQ(Control<QComboBox>("Selecta")->currentText(), "Select");
        EXPECT_EQ(form->values().SelectedProduct, "Select");
    }
}

TEST_F(TMainFormTest, OnlyAProductChosenFromTheListShowsTheCheckButton)
{
    Open();
    auto* list = Control<QComboBox>("Selecta");
    // Nine entries, with the product at index 4.
    EXPECT_EQ(list->count(), 9);
    EXPECT_EQ(list->itemText(4), "Glancet");
    // A product's name typed, then Enter and a click elsewhere: still no choice.
    ListInput::Type(*list, "Glancet");
    ListInput::PressEnter(*list);
    ListInput::ClickOn(*Control<QTextEdit>("Memo1"));
    EXPECT_FALSE(Control<ShapeButton>("CheckBtn")->isVisible());
    EXPECT_EQ(form->values().SelectedProduct, "Select");
    EXPECT_EQ(list->currentText(), "Glancet");

    Choose("Glancet");
    EXPECT_TRUE(Control<ShapeButton>("CheckBtn")->isVisible());
    EXPECT_EQ(MemoLines(), (QStringList{"", "Click  \"Check for UpGrades\" "}));
    const UpdateValues& v = form->values();
    EXPECT_EQ(v.SelectedProduct, "Glancet");
    EXPECT_EQ(v.ExeFileName, "Glancet.exe");
    EXPECT_EQ(v.InstallPath, glancetPath);
    EXPECT_EQ(v.DownloadUrl, server.baseUrl() + "FTP/Glancet.exe");
    EXPECT_EQ(v.UpgradesPageUrl, server.baseUrl() + "upgrades.htm");

    Choose("Quillora");
    EXPECT_EQ(form->values().InstallPath, services.paths.programFolder + "Quillora");
}

TEST_F(TMainFormTest, TheInstallFolderSettingNamesWhereTheProductsLie)
{
    // The setting has no trailing slash, and the product path joins it with "/".
    settings.InstallFolder = services.paths.configFolder + "opt";
    glancetPath = settings.InstallFolder + "/Glancet";
    Install(InstalledGlancet);
    ServeNewGlancet();
    Open();
    Choose("Glancet");
    EXPECT_EQ(form->values().InstallPath, glancetPath);

    CheckAndDownloadGlancet();

    // The label keeps the version read before the download, 6.2.2, not the new one.
    EXPECT_EQ(Control<BlinkLabel>("CurVer")->text(), "Current  Version  6.2.2");
    EXPECT_EQ(Installed(), NewGlancet);
}

TEST_F(TMainFormTest, TheCheckShowsTheInstalledVersion)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> installed;
        QString version;
    };
    const QList<Case> cases = {
        {"version block 6.2.2.0", InstalledGlancet, "6.2.2"},
        {"no version block", QByteArray("an executable without a block"), "unknown"},
        {"no installed file", std::nullopt, "unknown"},
    };
    Open();
    for (const Case& c : cases) {
        // Removed before each case so the "no installed file" case really has none.
        QFile::remove(glancetPath);
        if (c.installed)
            Install(*c.installed);
        Choose("Glancet");
        services.scripted().expectConfirm(CheckQuestion, ModalResult::No);
        // No to the download, so the test can check below that nothing was fetched and nothing was
        // opened.
        services.scripted().expectConfirm(DownloadQuestion, ModalResult::No);
        Control<ShapeButton>("CheckBtn")->click();

        auto* label = Control<BlinkLabel>("CurVer");
        EXPECT_TRUE(label->isVisible()) << c.name;
        EXPECT_TRUE(label->blinking()) << c.name;
        EXPECT_EQ(label->text(), "Current  Version  " + c.version) << c.name;
        EXPECT_EQ(MemoLines(), (QStringList{"", "Glancet.exe  Current  Version  " + c.version, "",
                                            "Automatically Download and Install", "or  Close,",
                                            "Backup original and then download automatically,",
                                            "or via Browser, if preferred."}))
            << c.name;
    }
    EXPECT_TRUE(services.recordingShell().opened.isEmpty());
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(Control<ShapeButton>("CancelBtn")->text(), "Cancel");
}

TEST_F(TMainFormTest, YesToTheFirstQuestionOpensTheUpgradesPage)
{
    const QStringList browserTexts = {
        "", "To procede,",
        "", " Download via Browser,",
        "", "Backup the Glancet.Exe file in the Glancet software Folder.",
        "", "Replace the Glancet.Exe file in the Glancet software Folder.",
        "",
    };
    struct Case {
        const char* name;
        QString server;
        bool desktopOpens;
        bool opened;
    };
    const QList<Case> cases = {
        {"the desktop opens it", "http://127.0.0.1:9/", true, true},
        {"the desktop fails", "https://www.corvane.example/", false, true},
        {"not a web address", "file:///etc/", true, false},
    };
    for (const Case& c : cases) {
        settings.UpdateServerAddress = c.server;
        services.recordingShell().opened.clear();
        services.recordingShell().openSucceeds = c.desktopOpens;
        Open();
        Choose("Glancet");
        services.scripted().expectConfirm(CheckQuestion, ModalResult::Yes);
        // The error is expected when the desktop fails and when the address is not a web address.
        // In the second case the shell is never asked.
        if (!c.desktopOpens || !c.opened)
            services.scripted().expectError("Exception 05: Could Not Open Web Address.");
        services.scripted().expectConfirm(DownloadQuestion, ModalResult::No);
        Control<ShapeButton>("CheckBtn")->click();

        const QStringList expectedOpened = c.opened ? QStringList{c.server + "upgrades.htm"} : QStringList{};
        EXPECT_EQ(services.recordingShell().opened, expectedOpened) << c.name;
        EXPECT_EQ(MemoLines(), browserTexts) << c.name;
        EXPECT_EQ(Control<ShapeButton>("CancelBtn")->text(), "Cancel") << c.name;
    }
    // The first dialog of the whole test must be a confirmation with Yes and No buttons.
    const ShownDialog& first = services.scripted().shown().first();
    EXPECT_EQ(first.kind, DialogKind::Confirmation);
    EXPECT_EQ(first.buttons, mbYesNo);
}

TEST_F(TMainFormTest, ASignedDownloadReplacesGlancet)
{
    Install(InstalledGlancet);
    ServeNewGlancet();
    Open();

    CheckAndDownloadGlancet();

    EXPECT_EQ(Installed(), NewGlancet);
    EXPECT_EQ(MemoLines(), (QStringList{"Glancet.exe  Download was Successful.", "", "Close Riseward", "",
                                        "Then re-start  Glancet.exe"}));
    // After success the label stops blinking and the button reads as a close.
    EXPECT_FALSE(Control<BlinkLabel>("CurVer")->blinking());
    EXPECT_EQ(Control<ShapeButton>("CancelBtn")->text(), "OK - Close Novolift");
    // The wait cursor must be gone afterwards.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_FALSE(server.requests().isEmpty());
    EXPECT_EQ(server.requests().last().path, "/FTP/Glancet.exe");
    // The program file is the last request, and its User-Agent is its own address.
    EXPECT_EQ(server.requests().last().userAgent, (server.baseUrl() + "FTP/Glancet.exe").toUtf8());
}

TEST_F(TMainFormTest, AFailedDownloadLeavesTheInstalledFileAsItWas)
{
    struct Case {
        const char* name;
        LocalHttpServer::Answer body;
        QByteArray signature;
        bool keyConfigured;
        bool folderReadOnly = false;
    };
    // A second signer with its own key, whose signature must not verify against the configured
    // key.
    const TestSigner stranger;
    const QList<Case> cases = {
        {"server answers 404", {404, "no such file", std::nullopt, {}}, signer.sign(NewGlancet), true},
        {"truncated body",
         {200, NewGlancet.left(1200), NewGlancet.size(), {}},
         signer.sign(NewGlancet),
         true},
        {"bad signature", {200, NewGlancet, std::nullopt, {}}, stranger.sign(NewGlancet), true},
        {"missing key", {200, NewGlancet, std::nullopt, {}}, signer.sign(NewGlancet), false},
        // An installed program folder belongs to the administrator.
        {"folder read-only", {200, NewGlancet, std::nullopt, {}}, signer.sign(NewGlancet), true, true},
    };
    for (const Case& c : cases) {
        Install(InstalledGlancet);
        server.serve("/FTP/Glancet.exe", c.body);
        server.serve("/FTP/Glancet.exe.sig", {200, c.signature, std::nullopt, {}});
        // An empty public key stands for a key that was never configured.
        settings.UpdatePublicKey = c.keyConfigured ? signer.publicKeyBase64() : QString();
        Open();

        std::optional<ReadOnlyFolder> readOnly;
        // The folder is read-only only during the download. reset() lifts it so the next case's
        // Install can write.
        if (c.folderReadOnly)
            readOnly.emplace(QFileInfo(glancetPath).path());
        CheckAndDownloadGlancet();
        readOnly.reset();

        EXPECT_EQ(Installed(), InstalledGlancet) << c.name;
        // Hidden files are counted too, so no partial or backup file may remain beside the
        // program.
        EXPECT_EQ(QDir(QFileInfo(glancetPath).path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"Glancet"})
            << c.name;
        EXPECT_EQ(MemoLines(), (QStringList{"", "Glancet.exe Download Error."})) << c.name;
        EXPECT_TRUE(Control<BlinkLabel>("CurVer")->blinking()) << c.name;
        EXPECT_EQ(Control<ShapeButton>("CancelBtn")->text(), "OK - Close Novolift") << c.name;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.name;
    }
}

TEST_F(TMainFormTest, OfflineTheDownloadIsRefusedWithTheConnectionState)
{
    // Offline, the refusal message is the connection state text, and no request goes out.
    services.fixedConnection().set(false);
    Install(InstalledGlancet);
    ServeNewGlancet();
    Open();

    CheckAndDownloadGlancet("Not Connected");

    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(Installed(), InstalledGlancet);
    EXPECT_EQ(Control<ShapeButton>("CancelBtn")->text(), "Cancel");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TMainFormTest, WithoutAConnectionCheckTheStateStaysUndetermined)
{
    // With no connection check at all, the title reads as offline and the refusal message is
    // empty.
    services.connection.reset();
    Open();
    EXPECT_EQ(form->windowTitle(), " No  Internet  Connection");
    CheckAndDownloadGlancet("");
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(TMainFormTest, ClosingTheWindowDuringADripStopsTheDownloadAndThenCloses)
{
    Install(InstalledGlancet);
    LocalHttpServer::Answer dripping{200, NewGlancet, std::nullopt, {}};
    // At 200 ms a byte, the 2614-byte file would take about 523 s, so the 5000 ms bound holds only
    // if closing ends the transfer.
    dripping.dripIntervalMs = 200;
    server.serve("/FTP/Glancet.exe", dripping);
    server.serve("/FTP/Glancet.exe.sig", {200, signer.sign(NewGlancet), std::nullopt, {}});
    Open();
    // Runs only if the window goes on handling events while it downloads.
    bool answered = false;
    // Fires at 300 ms, while the download is under way.
    QTimer::singleShot(300, form.get(), [&] {
        answered = true;
        form->close();
    });

    QElapsedTimer timer;
    timer.start();
    CheckAndDownloadGlancet();

    EXPECT_TRUE(answered);
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Installed(), InstalledGlancet);
    EXPECT_EQ(QDir(QFileInfo(glancetPath).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Glancet"});
    EXPECT_EQ(MemoLines(), (QStringList{"", "Glancet.exe Download Error."}));
}

TEST_F(TMainFormTest, CancelClosesTheWindow)
{
    Open();
    ASSERT_TRUE(form->isVisible());
    Control<ShapeButton>("CancelBtn")->click();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(TMainFormTest, TheLabelReadsOnTheGradientAndTheVersionKeepsItsOwnColours)
{
    Open();
    // Lets layout and painting settle before colours are measured.
    QCoreApplication::processEvents();
    auto* label = Control<QLabel>("Label1");
    auto* panel = Control<QWidget>("BodyPanel");
    EXPECT_GE(LowestContrast(*label, *panel), TextContrast::Readable);
    // No word of the label may fall across two background colours.
    EXPECT_EQ(WordsInTwoColours(*label, *panel).join(' ').toStdString(), "");

    // White blinking to black, as the window paints it, wherever it stands.
    auto* version = Control<BlinkLabel>("CurVer");
    version->show();
    QCoreApplication::processEvents();
    // The palette follows the lit phase: white while lit, black otherwise.
    EXPECT_EQ(version->palette().color(QPalette::WindowText),
              version->textLit() ? QColor(Qt::white) : QColor(Qt::black));
}

} // namespace
