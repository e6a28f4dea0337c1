/*
 * Builds the start-up password dialog and lets the start go on only when PasswordHash::Accept
 * approves the typed text against settings_.EntryStr. Every other way out goes through refuse,
 * which shows a message, sets finished_, asks the application to terminate and rejects the dialog.
 * finished_ lets closeEvent tell an exit the dialog made itself from a close asked for in any
 * other way.
 */
#include "shell/windows/TPasswordDlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "common/ColorText.h"
#include "common/Dialogs.h"
#include "platform/ui/Application.h"
#include "platform/ui/TitleRoom.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/HintStatusBar.h"
#include "shell/settings/ProgramSettings.h"
#include "shell/windows/NamedControl.h"
#include "shell/windows/PasswordHash.h"

TPasswordDlg::TPasswordDlg(ProgramSettings& settings, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), settings_(settings),
      dialogs_(dialogs)
{
    setObjectName("PasswordDlg");
    setWindowTitle(" Password  Required");
    BodyPanel = Named(new GradientPanel(this), "BodyPanel");
    BodyPanel->setStartColor(QColorOf(settings_.Grad1Str, "clBlue"));
    BodyPanel->setEndColor(QColorOf(settings_.Grad2Str, "clLime"));
    BodyPanel->setLabelsReadable(true);
    PasswordInfo =
        NamedWithStatusHint(new QLineEdit(BodyPanel), "PasswordInfo", "Enter your case sensitive Password.");
    PasswordInfo->setEchoMode(QLineEdit::Password);
    OKBtn = Named(new QPushButton("OK", BodyPanel), "OKBtn");
    CancelBtn = Named(new QPushButton("Cancel", BodyPanel), "CancelBtn");
    // With auto-default off, Return in the field does not fall to a default button; it reaches OK
    // only through the returnPressed connection below.
    OKBtn->setAutoDefault(false);
    CancelBtn->setAutoDefault(false);
    StatusBar = Named(new HintStatusBar(this), "StatusBar");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* body = new QVBoxLayout(BodyPanel);
    body->addWidget(new QLabel("Enter Password  ( Case Sensitive )", BodyPanel));
    body->addWidget(PasswordInfo);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BodyPanel, 1);
    layout->addWidget(StatusBar);
    resize(212, 106 + StatusBar->sizeHint().height());
    TitleRoom::Fit(*this);

    // Return in the field clicks OK, so it runs the same check as the button.
    connect(PasswordInfo, &QLineEdit::returnPressed, OKBtn, &QPushButton::click);
    connect(OKBtn, &QPushButton::clicked, this, &TPasswordDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TPasswordDlg::CancelBtnClick);
}

void TPasswordDlg::refuse(const QString& text, MsgType type)
{
    dialogs_.MessageDlg(text, type, mbOK);
    // finished_ is set before the program is told to end, so a close event that arrives while
    // ending passes through closeEvent instead of refusing a second time.
    finished_ = true;
    TerminateApp();
    reject();
}

void TPasswordDlg::OKBtnClick()
{
    const QString typed = PasswordInfo->text();
    // An empty entry is refused before any check against the stored value.
    if (typed.isEmpty() || !PasswordHash::Accept(typed, settings_.EntryStr)) {
        refuse("You MUST enter the correct PASSWORD.", MsgType::Warning);
        return;
    }
    // The flag is set before accept, so any close that follows goes through without a refusal.
    finished_ = true;
    accept();
}

void TPasswordDlg::CancelBtnClick()
{
    refuse("Login Failed", MsgType::Information);
}

void TPasswordDlg::keyPressEvent(QKeyEvent* event)
{
    // Escape does nothing: the only ways out are OK and Cancel.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TPasswordDlg::closeEvent(QCloseEvent* event)
{
    if (finished_) {
        QDialog::closeEvent(event);
        return;
    }
    // The close itself is ignored, but refuse ends the program anyway, so the window still goes,
    // by way of termination.
    event->ignore();
    QApplication::beep();
    refuse("You are NOT permitted to close the form this way.", MsgType::Error);
}
