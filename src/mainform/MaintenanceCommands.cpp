/*
 * Creates, at construction, a backup button in the diary heading and a set of invisible buttons on
 * the page headings, each wired through a pointer to a TMainForm member function, and carries the
 * commands those handlers call. BackUp and CopyDataFolder both post pending edits, read the backup
 * settings afresh and end in copyFolder, which lets the user pick a target and copies the open
 * database from a snapshot. The owned ClientFixes is built from the Names dataset and reached
 * through clients().
 */
#include "mainform/MaintenanceCommands.h"

#include <QBuffer>
#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QHBoxLayout>
#include <QStyle>
#include <QSysInfo>

#include "common/AppError.h"
#include "common/Dialogs.h"
#include "mainform/TMainForm.h"
#include "platform/data/ControlsDisabler.h"
#include "platform/data/Dataset.h"
#include "platform/os/BusyCursor.h"
#include "platform/store/AtomicFile.h"
#include "platform/ui/FolderCopy.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientFixes.h"
#include "records/clients/ClientsPage.h"
#include "records/diary/DiaryPage.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "records/pagekit/PageHeader.h"
#include "shell/AppState.h"
#include "shell/ExceptionLog.h"
#include "shell/books/DatabaseCopy.h"
#include "shell/settings/BackupSettings.h"

namespace {
// What the system allows for a computer name.
constexpr int kComputerNameLength = 15;

// Trailing slashes are cut but a lone "/" is kept, then the separators become native; on Windows,
// "C:/Prog//" becomes "C:\Prog".
QString WithoutFinalSlash(QString folder)
{
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    return QDir::toNativeSeparators(folder);
}
} // namespace

MaintenanceCommands::MaintenanceCommands(TMainForm& form, AppState& state, Dialogs& dlg, ExceptionLog& log)
    : form_(form), state_(state), dlg_(dlg), log_(log), clientFixes_(std::make_unique<ClientFixes>(state.Names, dlg))
{
    // Runs in the constructor, so the form's diary, clients, expenses and income pages must
    // already exist; their members are dereferenced without checks.
    buildHiddenControls();
}

MaintenanceCommands::~MaintenanceCommands() = default;

ShapeButton* MaintenanceCommands::hiddenButton(QWidget* panel, const char* name, const char* caption,
                                               void (TMainForm::*handler)())
{
    auto* button = new ShapeButton(panel);
    button->setObjectName(name);
    button->setText(QString::fromLatin1(caption));
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();
    if (handler)
        connectTo(button, handler);
    return button;
}

void MaintenanceCommands::connectTo(ShapeButton* button, void (TMainForm::*handler)())
{
    TMainForm* form = &form_;
    // The form is the connection's context object, so Qt drops the connection when the form is
    // destroyed, and the lambda's raw pointer is not called after that.
    QObject::connect(button, &ShapeButton::clicked, form, [form, handler] { (form->*handler)(); });
}

void MaintenanceCommands::buildHiddenControls()
{
    GradientPanel* calHead = form_.TabDiary->CalHead;
    ShapeButton* backUp = PageHeader::GlyphButton(calHead, "BackUpBtn", QStyle::SP_DialogSaveButton,
                                                  "Back up the database and the program folder");
    auto* row = new QHBoxLayout(calHead);
    row->setContentsMargins(2, 1, 2, 1);
    row->addStretch();
    row->addWidget(backUp);
    // "Todays Date ..." would otherwise run under the button and lose its year.
    const QMargins rowMargins = row->contentsMargins();
    // The caption's right margin covers the button, the layout's right margin and the spacing; a
    // 24-pixel button, a margin of 2 and a spacing of 6 give 32 pixels. std::max keeps a negative
    // spacing from shrinking it.
    calHead->setCaptionMargins(QMargins(0, 0, backUp->width() + rowMargins.right() + std::max(0, row->spacing()), 0));
    connectTo(backUp, &TMainForm::BackUpBtnClick);
    hiddenButton(form_.TabDiary, "CntBtn", "CntBtn", &TMainForm::CntBtnClick);
    ClientsPage& clients = *form_.TabClients;
    hiddenButton(clients.ClientHead, "RefChekNames", "RefChek", &TMainForm::RefChekNamesClick);
    hiddenButton(clients.ClientHead, "Button2", "B2", &TMainForm::Button2Click);
    hiddenButton(clients.ClientSubHead, "B6", "B6", &TMainForm::B6Click);
    hiddenButton(clients.ClientSubHead, "B8", "B8", &TMainForm::B8Click);
    hiddenButton(clients.ClientSubHead, "TestBtn", "TestBtn", nullptr);
    ExpensesPage& expenses = *form_.TabExpenses;
    hiddenButton(expenses.ExpHeadPanel, "ClrExpBtn", "ClrZero", &TMainForm::ClrExpBtnClick);
    hiddenButton(expenses.ExpHeadPanel, "Button5", "Button5", &TMainForm::Button5Click);
    hiddenButton(expenses.ExpSubHead, "B3", "B3", &TMainForm::B3Click);
    hiddenButton(expenses.ExpSubHead, "B4", "B4", nullptr);
    hiddenButton(form_.TabIncome->IncSubHead, "B5", "B5", &TMainForm::B5Click);
}

void MaintenanceCommands::BackUp()
{
    // Posting first puts edits still open in the pages into the database before it is copied.
    form_.PostPendingEdits();
    const BusyCursor busy;
    const BackupSettings settings = BackupSettings::Read(state_.paths);
    // Only AppError is caught here; any other exception leaves before the folder copy is offered.
    try {
        // When the configured database file is the one the connection has open, the copy is a
        // snapshot taken through the connection; otherwise the configured file is copied as a
        // file, with the open file's name passed alongside.
        if (DatabaseCopy::IsDatabase(state_.FDCon.fileName(), settings.databaseFile))
            DatabaseCopy::Write(state_.FDCon, settings.databaseCopy);
        else
            DatabaseCopy::WriteFile(settings.databaseFile, settings.databaseCopy, state_.FDCon.fileName());
    } catch (const AppError& e) {
        // The folder copy is still worth offering.
        log_.LogException(e.message());
    }
    copyFolder("Copying Folder " + WithoutFinalSlash(settings.programFolder) + " To : (Select)",
               settings.targetRoot, settings.programFolder);
}

void MaintenanceCommands::CopyDataFolder()
{
    form_.PostPendingEdits();
    const BusyCursor busy;
    const BackupSettings settings = BackupSettings::Read(state_.paths);
    copyFolder("Copying Quillora Folder " + QDir::toNativeSeparators(state_.paths.DataFolder) + "   To : (Select)",
               settings.targetRoot + "Quillora/", state_.paths.DataFolder);
}

void MaintenanceCommands::copyFolder(const QString& caption, const QString& start, const QString& folder)
{
    // An empty name means the picker was cancelled, and nothing is copied.
    const QString chosen = dlg_.FolderName(caption, start);
    if (chosen.isEmpty())
        return;
    FolderCopy copy(dlg_, &form_);
    // The open database is copied from a snapshot, never byte by byte.
    copy.setOwnCopy([this](const QString& source, const QString& target) {
        // Returns true only for the open database file, after writing a snapshot of it to target.
        if (!DatabaseCopy::IsDatabase(state_.FDCon.fileName(), source))
            return false;
        DatabaseCopy::Write(state_.FDCon, target);
        return true;
    });
    // Its journal, WAL and shared memory describe the live file: beside the
    // snapshot a journal left by another program's write would roll it back.
    copy.setLeaveOut([this](const QString& source) {
        return DatabaseCopy::IsSideFileOf(state_.FDCon.fileName(), source);
    });
    copy.Run(folder, chosen);
}

void MaintenanceCommands::CountDiaryMoves()
{
    Dataset& rows = state_.Diary;
    int moves = 0;
    {
        // The disabler's scope ends before the message, so the bound controls are live again when
        // the count is shown.
        const ControlsDisabler still(rows);
        // The count is taken before the loop, and the loop runs from 0 to held inclusive, so three
        // rows give four moves; the cursor is left where the last move put it.
        const int held = rows.RecordCount();
        for (int i = 0; i <= held; ++i) {
            rows.Next();
            ++moves;
        }
    }
    dlg_.ShowMessage(QString::number(moves));
}

bool MaintenanceCommands::GetCompName()
{
    // Cleared first, so a failed read leaves ComputerName empty rather than holding an older name.
    ComputerName.clear();
    const QString name = QSysInfo::machineHostName();
    if (name.isEmpty())
        return false;
    // A 20-character host name keeps its first 15 characters; a shorter one is kept whole.
    ComputerName = name.left(kComputerNameLength);
    return true;
}

void MaintenanceCommands::ShowCompName()
{
    GetCompName();
    dlg_.ShowMessage(ComputerName);
}

void MaintenanceCommands::ConvertJpegToBitmap()
{
    const QString file = dlg_.OpenFileName(QString(), state_.paths.ProgramFolder, "JPG|*.JPG");
    if (file.isEmpty())
        return;
    // The format is forced to JPEG, so a file that is not a JPEG fails to read and gives a null
    // image, whatever its name.
    QImageReader reader(file, "jpeg");
    const QImage picture = reader.read();
    if (picture.isNull())
        throw AppError(QStringLiteral("%1 is not a JPEG picture.").arg(QDir::toNativeSeparators(file)));
    // The bitmap is encoded in memory first, so the file on disk is written in one AtomicFile
    // write.
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "BMP"))
        throw AppError(QStringLiteral("The picture of %1 could not be made a bitmap").arg(file));
    const QFileInfo info(file);
    // completeBaseName drops only the last suffix: "C:/Pics/a.b.JPG" gives "C:/Pics/a.b.bmp".
    const QString target = info.path() + '/' + info.completeBaseName() + ".bmp";
    QString error;
    if (!AtomicFile::write(target, bitmap, error))
        throw AppError(QStringLiteral("Cannot write %1: %2").arg(target, error));
}
