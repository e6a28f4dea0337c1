/*
 * Builds the password generator dialog and wires its four buttons to their handlers. Select asks
 * the shared dialog service for a file and enables OK only when the pick is a regular file. OK
 * turns that file, the number and the string into a password through PasswordGenerator, then puts
 * the result in the memo and on the clipboard. Help shows HelpText and Close closes the dialog. A
 * left-button release on the body panel is caught by the event filter installed on it and opens
 * the publisher page. The Services reference must outlive the dialog, because every handler
 * reaches through it.
 */
#include "shell/windows/TPWform.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/NumberText.h"
#include "common/Services.h"
#include "platform/ui/TitleRoom.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/HintStatusBar.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "shell/settings/ColourScheme.h"
#include "shell/windows/MakerAddresses.h"
#include "shell/windows/NamedControl.h"
#include "shell/windows/NamedShapeButton.h"
#include "shell/windows/PasswordGenerator.h"
#include "shell/windows/ToolWindowColours.h"

// HelpBtnClick shows this as is; each CR LF pair ends a line, so the doubled pairs leave a blank
// line between sentences.
const QString TPWform::HelpText = QStringLiteral(
    "Select a File - one that will not be changed\r\n\r\nAdd your preferred String or Word to the String "
    "Box.\r\n\r\nAdd some digits (A number) to the Number Box.\r\n\r\nThese three boxes will then always "
    "generate the same Password.\r\n\r\nAlways use the same (unchanged) file, and the same String and Number "
    "to generate a particular PassWord\r\n\r\nObviously, you can generate different PassWords for differing "
    "purposes, just so long as you remember the inputs.");

// Shown by OKbtnClick when PasswordGenerator::FromFile returns no value.
const QString TPWform::InsufficientText =
    QStringLiteral("Insufficient Bytes read - Please choose another file or reduce the offset");

TPWform::TPWform(const ProgramSettings& settings, Services& services, QWidget* parent)
    : QDialog(parent), services_(services)
{
    setObjectName("PWform");
    setWindowTitle(" Password Generator");

    BodyPanel = Named(new GradientPanel(this), "BodyPanel");
    BodyPanel->setLabelsReadable(true);
    EdFile = NamedWithStatusHint(new QLineEdit(BodyPanel), "EdFile",
                                 "Select File which does not change to use in Password generation.");
    EdFile->setReadOnly(true);
    SelectBtn = NamedShapeButton(BodyPanel, "SelectBtn", "Select");
    EdModifier = NamedWithStatusHint(new QLineEdit(BodyPanel), "EdModifier", "Add any string (Remember It)");
    EdOffset = NamedWithStatusHint(new QLineEdit(BodyPanel), "EdOffset", "Add any Integers (Remenber Them)");
    LblOff = Named(new QLabel(QStringLiteral("Number"), BodyPanel), "LblOff");
    OKbtn = NamedShapeButton(BodyPanel, "OKbtn", "OK");
    // OK stays disabled until SelectBtnClick has seen a regular file, so the button does not hand
    // an empty path to the generator.
    OKbtn->setEnabled(false);
    HelpBtn = NamedShapeButton(BodyPanel, "HelpBtn", " Help");
    CloseBtn = NamedShapeButton(BodyPanel, "CloseBtn", " Close");
    pwdMemo = NamedWithStatusHint(new QPlainTextEdit(BodyPanel), "pwdMemo", "Generated Password");
    pwdMemo->setMaximumHeight(60);
    StatusBar = Named(new HintStatusBar(this), "StatusBar");

    // The grid has four columns: the file field spans columns 0 to 2 with Select in column 3, and
    // the password memo on row 6 spans all four.
    auto* grid = new QGridLayout(BodyPanel);
    grid->addWidget(new QLabel(QStringLiteral("File"), BodyPanel), 0, 0);
    grid->addWidget(EdFile, 1, 0, 1, 3);
    grid->addWidget(SelectBtn, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("String"), BodyPanel), 2, 0);
    grid->addWidget(LblOff, 2, 1, 1, 2);
    grid->addWidget(EdModifier, 3, 0);
    grid->addWidget(EdOffset, 3, 1, 1, 2);
    grid->addWidget(OKbtn, 3, 3);
    grid->addWidget(HelpBtn, 4, 2);
    grid->addWidget(CloseBtn, 4, 3);
    grid->addWidget(new QLabel(QStringLiteral("Password"), BodyPanel), 5, 0);
    grid->addWidget(pwdMemo, 6, 0, 1, 4);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BodyPanel, 1);
    layout->addWidget(StatusBar);
    // The status bar's hinted height is added to the requested size, so the status bar does not
    // take its room out of the 289 pixels meant for the rest of the window.
    resize(426, 289 + StatusBar->sizeHint().height());
    TitleRoom::Fit(*this);

    const ColourScheme scheme(settings);
    const ToolWindowColours colours(scheme);
    colours.PaintPanels({BodyPanel});
    colours.PaintButtons({SelectBtn, OKbtn, HelpBtn, CloseBtn});

    // The filter routes clicks on the panel itself to BodyPanelClick, which has no signal of its
    // own to connect to.
    BodyPanel->installEventFilter(this);
    connect(SelectBtn, &ShapeButton::clicked, this, &TPWform::SelectBtnClick);
    connect(OKbtn, &ShapeButton::clicked, this, &TPWform::OKbtnClick);
    connect(HelpBtn, &ShapeButton::clicked, this, &TPWform::HelpBtnClick);
    connect(CloseBtn, &ShapeButton::clicked, this, &TPWform::CloseBtnClick);
}

void TPWform::SelectBtnClick()
{
    // An empty result means the user cancelled, so the field, the OK state and the label keep what
    // they had.
    const QString chosen = services_.dlg().OpenFileName(QString(), EdFile->text(), QString());
    if (chosen.isEmpty())
        return;
    EdFile->setText(chosen);
    // Only the size is read here: the file stays closed until "OK" takes its bytes.
    const QFileInfo file(chosen);
    // A pick that is not a regular file, such as a folder, disables OK again even after an earlier
    // good pick, and the label keeps the earlier file's size.
    OKbtn->setEnabled(file.isFile());
    if (file.isFile())
        LblOff->setText(QStringLiteral("Offset : Size = %1").arg(file.size()));
}

void TPWform::OKbtnClick()
{
    int offset = 0;
    // A Number box that does not parse falls back to offset 0, so an empty box gives the same
    // password as one holding "0".
    if (!TryStrToInt(EdOffset->text(), offset))
        offset = 0;
    const std::optional<QString> password =
        PasswordGenerator::FromFile(EdFile->text(), offset, EdModifier->text());
    // On failure the memo and the clipboard keep whatever they held before.
    if (!password) {
        services_.dlg().ShowMessage(InsufficientText);
        return;
    }
    pwdMemo->setPlainText(*password);
    // The text is selected so the user can copy it again at once; the clipboard already holds it.
    pwdMemo->selectAll();
    services_.clipboard->setText(*password);
    // The status tip is copied from the tooltip so the status bar shows the same clipboard note.
    pwdMemo->setToolTip(QStringLiteral("PassWord (now in ClipBoard)"));
    pwdMemo->setStatusTip(pwdMemo->toolTip());
}

void TPWform::HelpBtnClick()
{
    services_.dlg().ShowMessage(HelpText);
}

void TPWform::CloseBtnClick()
{
    close();
}

void TPWform::BodyPanelClick()
{
    if (!services_.shell->openDocument(PublisherPageAddress))
        services_.dlg().MessageDlg(QStringLiteral("Exception 05: Could Not Open Web Address."), MsgType::Error,
                                   mbOK);
}

bool TPWform::eventFilter(QObject* watched, QEvent* event)
{
    // Only a release of the left button counts, so a right click or a press that has not yet been
    // let go does nothing.
    if (watched == BodyPanel && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        BodyPanelClick();
    // The event is passed on, not consumed, so the panel's own handling still runs after the
    // click.
    return QDialog::eventFilter(watched, event);
}
