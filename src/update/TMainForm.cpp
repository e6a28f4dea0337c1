/*
 * Runs the update window. The user picks a product from a list; the window then shows that
 * product's installed version, offers to open the upgrades page in the browser, and offers to
 * download the new executable to the installed one's path through UpgradeDownloader, which checks
 * its signature. values_ holds the state for the chosen product and the connection status read
 * when the window is shown. The memo is written only through MemoAdd, MemoClear and MemoReplace,
 * which keep memoHasLines_ in step with it. During a download, downloading_, stopDownload_ and
 * closeAfterDownload_ let a close request stop the download and complete the close afterwards.
 */
#include "update/TMainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include "common/Services.h"
#include "platform/os/BusyCursor.h"
#include "platform/ui/widgets/BlinkLabel.h"
#include "platform/ui/widgets/DropDownList.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "update/InstalledVersion.h"
#include "update/UpgradeDownloader.h"

namespace {

// ConnectionStatus holds one of these two texts; it is compared with Connected and also shown to
// the user as it is.
const QString Connected = QStringLiteral("Connected");
const QString NotConnected = QStringLiteral("Not Connected");
// Line breaks inside the program's longer texts are written LF CR.
const QString Break = QStringLiteral("\n\r");

bool IsWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == "http" || scheme == "https");
}

} // namespace

TMainForm::TMainForm(Services& services, const NovoliftSettings& settings, QWidget* parent)
    : QMainWindow(parent), services_(services), settings_(settings),
      values_(settings.UpdateServerAddress, settings.InstallFolderOr(services.paths.programFolder))
{
    setObjectName("MainForm");
    setWindowTitle(" Riseward");
    // Controls are built first, because FormCreate uses Selecta, BodyPanel and Memo1.
    BuildControls();
    FormCreate();
    resize(420, 440);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TMainForm::BuildControls()
{
    BodyPanel = new GradientPanel(this);
    BodyPanel->setObjectName("BodyPanel");
    setCentralWidget(BodyPanel);
    BodyPanel->setLabelsReadable(true);
    auto* layout = new QVBoxLayout(BodyPanel);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(10);

    Label1 = new QLabel("Select Software", BodyPanel);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Label1);

    Selecta = new DropDownList(BodyPanel);
    Selecta->setObjectName("Selecta");
    Selecta->setMaxVisibleItems(10);
    Selecta->addItems(ProductList());
    // Index -1 with the edit text "Select" shows a prompt while no product is chosen;
    // SelectaChange ignores index -1.
    Selecta->setCurrentIndex(-1);
    Selecta->setEditText("Select");
    Selecta->setStatusTip("Select Software");
    layout->addWidget(Selecta);
    connect(Selecta, &DropDownList::picked, this, &TMainForm::SelectaChange);
    // Both a pick from the list and typed text go to SelectaChange; text that does not pick an
    // item leaves the index at -1.
    connect(Selecta, &DropDownList::typed, this, &TMainForm::SelectaChange);

    CheckBtn = new ShapeButton(BodyPanel);
    CheckBtn->setText("Check  for  Upgrades");
    CheckBtn->setObjectName("CheckBtn");
    CheckBtn->setStatusTip("Download the file upgrade");
    // The check button stays hidden until SelectaChange sees a real product.
    CheckBtn->hide();
    layout->addWidget(CheckBtn);
    connect(CheckBtn, &ShapeButton::clicked, this, &TMainForm::CheckBtnClick);

    CurVer = new BlinkLabel(BodyPanel);
    CurVer->setText("Current   Version");
    CurVer->setFontColor(Qt::white);
    CurVer->setBlinkColor(Qt::black);
    CurVer->setObjectName("CurVer");
    QFont bold = CurVer->font();
    bold.setBold(true);
    CurVer->setFont(bold);
    CurVer->setAlignment(Qt::AlignCenter);
    // Blinking starts now while the label is still hidden; it stops only after a successful
    // download.
    CurVer->setBlinking(true);
    CurVer->hide();
    layout->addWidget(CurVer);

    CancelBtn = new ShapeButton(BodyPanel);
    CancelBtn->setText("Cancel");
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setStatusTip("Close");
    layout->addWidget(CancelBtn);
    connect(CancelBtn, &ShapeButton::clicked, this, &TMainForm::CancelBtnClick);

    Memo1 = new QTextEdit(BodyPanel);
    Memo1->setObjectName("Memo1");
    Memo1->setAcceptRichText(false);
    layout->addWidget(Memo1, 1);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName("StatusBar");
    setStatusBar(StatusBar);
}

void TMainForm::FormCreate()
{
    // Selecta still shows the "Select" prompt here, so values_ is first filled from that text
    // rather than from a product.
    values_.SelectProduct(Selecta->currentText());
    BodyPanel->setDirection(GradientPanel::Direction::Vertical);
    BodyPanel->setStartColor(QColor(0x00, 0xFF, 0x00));
    BodyPanel->setEndColor(QColor(0x00, 0x00, 0xFF));
    QPalette memoColours = Memo1->palette();
    memoColours.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC4));
    Memo1->setPalette(memoColours);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A spontaneous show is the desktop restoring the window, not the program showing it.
    if (!event->spontaneous())
        FormShow();
}

void TMainForm::FormShow()
{
    // Clearing both flags makes each show by the program start at normal size.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    CheckConnection();
    if (values_.ConnectionStatus == Connected) {
        MemoAdd("");
        setWindowTitle(" Connected  to  Internet");
        MemoAdd("Connected  to  Internet");
        MemoAdd("");
        MemoAdd("Select Software to UpGrade");
    } else {
        MemoAdd("");
        MemoAdd("No  Internet  Connection");
        setWindowTitle(" No  Internet  Connection");
    }
}

void TMainForm::CheckConnection()
{
    // Without a way to ask, the state stays as it was.
    if (!services_.connection)
        return;
    // The status is set once per non-spontaneous show; DownloadUpgrade relies on it without asking
    // again.
    values_.ConnectionStatus = services_.connection->HasNetworkRoute() ? Connected : NotConnected;
}

void TMainForm::SelectaChange()
{
    // Typed text leaves no product selected.
    const int index = Selecta->currentIndex();
    if (index < 0)
        return;
    // Once shown, the check button stays visible for later picks.
    CheckBtn->show();
    values_.SelectProduct(Selecta->itemText(index));
    MemoReplace({"", "Click  \"Check for UpGrades\" "});
}

void TMainForm::CheckBtnClick()
{
    // A missing or unversioned installed file gives "unknown", and the flow goes on.
    const QString version = GetFileVersionText(values_.InstallPath);
    CurVer->setText("Current  Version  " + version);
    CurVer->show();
    MemoReplace({"", values_.ExeFileName + "  Current  Version  " + GetFileVersionText(values_.InstallPath),
                 "", "Automatically Download and Install", "or  Close,",
                 "Backup original and then download automatically,", "or via Browser, if preferred."});

    const QString question = "Check Web for Upgrade ?" + Break + Break +
                             "Verify there is a more recent Version, then ... " + Break + Break +
                             "MINIMISE THE BROWSER" + Break + Break + " Download.";
    // The browser step is optional; the download question below follows whatever the answer.
    if (services_.dlg().MessageDlg(question, MsgType::Confirmation, mbYesNo) == ModalResult::Yes) {
        // The address is checked before it goes to the shell, so text that is not a web address is
        // never opened as a document; either failure gives the same message.
        const bool opened =
            IsWebAddress(values_.UpgradesPageUrl) && services_.shell->openDocument(values_.UpgradesPageUrl);
        if (!opened)
            services_.dlg().MessageDlg("Exception 05: Could Not Open Web Address.", MsgType::Error, mbOK);
        const QString& p = values_.SelectedProduct;
        const QString gap = Break + Break;
        MemoReplace({"",
                     "To procede," + gap + " Download via Browser," + gap + "Backup the " + p +
                         ".Exe file in the " + p + " software Folder." + gap + "Replace the " + p +
                         ".Exe file in the " + p + " software Folder.",
                     ""});
    }
    if (services_.dlg().MessageDlg("Download the Upgrade ?", MsgType::Confirmation, mbYesNo) ==
        ModalResult::Yes)
        DownloadUpgrade();
}

void TMainForm::DownloadUpgrade()
{
    // The busy cursor lasts for the whole method and is restored on every return, the early one
    // included.
    const BusyCursor busy;
    // Without a connection the status text is shown and nothing else changes.
    if (values_.ConnectionStatus != Connected) {
        services_.dlg().ShowMessage(values_.ConnectionStatus);
        return;
    }
    MemoReplace({"", "Downloading  " + values_.ExeFileName, "", "Please Wait"});
    // The window keeps answering while the download runs on this thread;
    // the buttons that would start another one wait until it is done.
    downloading_ = true;
    stopDownload_ = false;
    Selecta->setEnabled(false);
    CheckBtn->setEnabled(false);
    // The verifier is built from the configured key, so with no usable key every download fails
    // its check; the third callback is the downloader's go-on test.
    UpgradeDownloader downloader(
        SignatureVerifier(settings_.UpdatePublicKey), [this] { QApplication::alert(this); },
        [this] {
            // Processing events here is what lets closeEvent run during the download and set
            // stopDownload_, which the next call returns as false.
            QCoreApplication::processEvents();
            return !stopDownload_;
        },
        downloadLimits_);
    const bool done = downloader.DownloadFile(values_.DownloadUrl, values_.InstallPath);
    // The flag and the buttons are restored on both outcomes, before anything is reported.
    downloading_ = false;
    Selecta->setEnabled(true);
    CheckBtn->setEnabled(true);
    if (done) {
        MemoReplace({values_.ExeFileName + "  Download was Successful.", "", "Close Riseward", "",
                     "Then re-start  " + values_.ExeFileName});
        // Only a successful download stops the blinking, which leaves the version label steady in
        // its first colour.
        CurVer->setBlinking(false);
    } else {
        // The detailed reason goes only to the log; the memo shows a short error.
        qWarning("Novolift: download failed: %s", qPrintable(downloader.lastError()));
        MemoReplace({"", values_.ExeFileName + " Download Error."});
    }
    // The caption changes after every attempt, whether it succeeded or failed.
    CancelBtn->setText("OK - Close Novolift");
    // A close asked for during the download is carried out here, once the downloader has returned.
    if (closeAfterDownload_)
        close();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Closing in the middle of a download stops it, as any failure does; the
    // window closes once the download has cleaned up after itself.
    if (downloading_) {
        stopDownload_ = true;
        closeAfterDownload_ = true;
        // Ignoring the event keeps the window open until DownloadUpgrade closes it again.
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TMainForm::CancelBtnClick()
{
    close();
}

void TMainForm::MemoAdd(const QString& text)
{
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextCursor cursor(Memo1->document());
    // New text always goes after the current end, after anything the user typed.
    cursor.movePosition(QTextCursor::End);
    // An empty document and one holding a single empty line look alike, so
    // the memo keeps count itself; what the user typed counts as well.
    if (memoHasLines_ || !Memo1->document()->isEmpty())
        cursor.insertBlock(centred);
    else
        cursor.setBlockFormat(centred);
    // Each LF CR pair becomes one LF, so for example "a\n\rb" gives one line break, not two.
    QString plain = text;
    plain.replace(Break, QStringLiteral("\n"));
    cursor.insertText(plain);
    // Set after the first line, so the next call starts a new block instead of writing into this
    // one.
    memoHasLines_ = true;
}

void TMainForm::MemoClear()
{
    // The flag is reset along with the document, so the next MemoAdd fills the first block instead
    // of leaving an empty line above it.
    Memo1->clear();
    memoHasLines_ = false;
}

void TMainForm::MemoReplace(const QStringList& lines)
{
    // Every call wipes the memo, including anything the user typed into it.
    MemoClear();
    for (const QString& line : lines)
        MemoAdd(line);
}
