#include "mainform/MaintenanceCommands.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QSysInfo>

#include "common/AppError.h"
#include "common/Dialogs.h"
#include "mainform/TMainForm.h"
#include "platform/data/ControlsDisabler.h"
#include "platform/data/Dataset.h"
#include "platform/store/AtomicFile.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientFixes.h"
#include "records/clients/ClientsPage.h"
#include "records/diary/DiaryPage.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "shell/AppState.h"

namespace {
// What the system allows for a computer name.
constexpr int kComputerNameLength = 15;
} // namespace

MaintenanceCommands::MaintenanceCommands(TMainForm& form, AppState& state, Dialogs& dlg)
    : form_(form), state_(state), dlg_(dlg), clientFixes_(std::make_unique<ClientFixes>(state.Names, dlg))
{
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
    if (handler) {
        TMainForm* form = &form_;
        QObject::connect(button, &ShapeButton::clicked, form, [form, handler] { (form->*handler)(); });
    }
    return button;
}

void MaintenanceCommands::buildHiddenControls()
{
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

void MaintenanceCommands::CountDiaryMoves()
{
    Dataset& rows = state_.Diary;
    int moves = 0;
    {
        const ControlsDisabler still(rows);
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
    ComputerName.clear();
    const QString name = QSysInfo::machineHostName();
    if (name.isEmpty())
        return false;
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
    QImageReader reader(file, "jpeg");
    const QImage picture = reader.read();
    if (picture.isNull())
        throw AppError(QStringLiteral("%1 is not a JPEG picture.").arg(QDir::toNativeSeparators(file)));
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "BMP"))
        throw AppError(QStringLiteral("The picture of %1 could not be made a bitmap").arg(file));
    const QFileInfo info(file);
    const QString target = info.path() + '/' + info.completeBaseName() + ".bmp";
    QString error;
    if (!AtomicFile::write(target, bitmap, error))
        throw AppError(QStringLiteral("Cannot write %1: %2").arg(target, error));
}
