/*
 * Shows the help text held in AppState in a dialog with a blinking heading and Copy, Print and
 * Close commands. The constructor builds and paints the widgets. The text is read only when the
 * window is shown, from AppState::HelpText, so callers set it first, as ShowText does. The
 * heading, the copy and the printout all take the current contents of the text area, which the
 * user may have edited.
 */
#include "shell/windows/TMsgForm.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>
#include <memory>

#include "common/LineBreaks.h"
#include "common/Services.h"
#include "platform/report/template/MemoObject.h"
#include "platform/ui/widgets/BlinkLabel.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/HintStatusBar.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "shell/AppState.h"
#include "shell/reportrun/ReportRun.h"
#include "shell/settings/ColourScheme.h"
#include "shell/windows/NamedControl.h"
#include "shell/windows/NamedShapeButton.h"
#include "shell/windows/ToolWindowColours.h"

namespace {

// The tab stops of a listing: half an inch, as the desktop's text areas have them.
constexpr int kTabStopPixels = 48;
// The same length is used for both of the blink times given to the heading.
constexpr int kBlinkMs = 2000;

} // namespace

TMsgForm::TMsgForm(AppState& state, Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      RptMsg(QStringLiteral("RptMsg")), state_(state), services_(services)
{
    setObjectName("MsgForm");
    setWindowTitle(" Help Information");

    HeadPanel = Named(new GradientPanel(this), "HeadPanel");
    HeadPanel->setFixedHeight(45);
    FlashHelp = Named(new BlinkLabel(QStringLiteral("Help   Information"), HeadPanel), "FlashHelp");
    // A heading taken from a record's text must show as typed, never as markup.
    FlashHelp->setTextFormat(Qt::PlainText);
    QFont headFont = FlashHelp->font();
    headFont.setBold(true);
    headFont.setPointSize(headFont.pointSize() + 3);
    FlashHelp->setFont(headFont);
    FlashHelp->setFontColor(Qt::white);
    FlashHelp->setBlinkTimes(kBlinkMs, kBlinkMs);
    CopyBtn = NamedShapeButton(HeadPanel, "CopyBtn", "Copy", "Copy Contents to ClipBoard");
    PrintBtn = NamedShapeButton(HeadPanel, "PrintBtn", "Print", "Print  the current document.");
    CloseBtn = Named(new QPushButton(QStringLiteral(" Close"), HeadPanel), "CloseBtn");
    // As the default button, Close is triggered by Enter; FormShow also gives it the focus.
    CloseBtn->setDefault(true);
    HMsg = NamedWithStatusHint(new QPlainTextEdit(this), "HMsg", "Press Enter or Click to close this window.");
    HMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HMsg->setTabStopDistance(kTabStopPixels);
    // The filter on the viewport lets eventFilter turn a click on the text into closing the
    // window.
    HMsg->viewport()->installEventFilter(this);
    StatusBar = Named(new HintStatusBar(this), "StatusBar");

    auto* head = new QHBoxLayout(HeadPanel);
    head->setContentsMargins(12, 4, 8, 4);
    head->addWidget(FlashHelp, 1);
    head->addWidget(CopyBtn);
    head->addWidget(PrintBtn);
    head->addWidget(CloseBtn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(HeadPanel);
    layout->addWidget(HMsg, 1);
    layout->addWidget(StatusBar);
    resize(784, 561);

    // Painted once, at construction, from the settings as they are then.
    const ColourScheme scheme(state_.settings);
    const ToolWindowColours colours(scheme);
    colours.PaintPanels({HeadPanel});
    colours.PaintButtons({CopyBtn, PrintBtn});
    colours.PaintFields({HMsg});

    connect(CopyBtn, &ShapeButton::clicked, this, &TMsgForm::CopyBtnClick);
    connect(PrintBtn, &ShapeButton::clicked, this, &TMsgForm::PrintBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TMsgForm::ShowText(AppState& state, Services& services, QWidget* owner, const QString& text)
{
    state.HelpText = text;
    // The window is freed on return from exec, so each window serves exactly one showing; the
    // owner is only its parent.
    const std::unique_ptr<TMsgForm> window(new TMsgForm(state, services, owner));
    window->exec();
}

void TMsgForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore after minimising;
    // only a show requested by the program loads the text.
    if (!event->spontaneous())
        FormShow();
}

void TMsgForm::FormShow()
{
    // The texts break lines with CR LF; the text area keeps one break per line.
    QString text = state_.HelpText;
    // E.g. "Tips\r\nPress F1" becomes two lines, and the heading then reads "Tips".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    HMsg->appendPlainText(text);
    FlashHelp->setText(firstLine());
    FlashHelp->setBlinking(true);
    CloseBtn->setFocus();
}

QString TMsgForm::firstLine() const
{
    // The first block is the first line of the area as it stands now, so an edit to that line
    // changes the heading that is printed.
    return HMsg->document()->firstBlock().text();
}

void TMsgForm::CopyBtnClick()
{
    // Solid green marks that a copy was made; the button keeps that colour.
    CopyBtn->setStartColor(Qt::green);
    CopyBtn->setEndColor(Qt::green);
    // Copies the current contents, edits included, after passing them through
    // LineBreaks::WithCrLf.
    services_.clipboard->setText(LineBreaks::WithCrLf(HMsg->toPlainText()));
}

void TMsgForm::PrintBtnClick()
{
    // The callback fills the report; the RptHead and Msg memos are set only when the report has
    // them.
    ReportRun(services_).Run(RptMsg, [this] {
        objects_.Find(RptMsg);
        // Set from code, so the text prints as it stands, brackets and all.
        if (auto* head = RptMsg.FindObjectAs<MemoObject>(QStringLiteral("RptHead")))
            head->setText(firstLine());
        if (auto* msg = RptMsg.FindObjectAs<MemoObject>(QStringLiteral("Msg")))
            msg->setText(HMsg->toPlainText());
        // Backgrounds print only when PrintAllowStr is exactly "Yes".
        objects_.SetBackgroundsVisible(state_.settings.PrintAllowStr == QLatin1String("Yes"));
        objects_.LoadLogo(state_.paths.LogoFileName());
    });
}

void TMsgForm::HMsgClick()
{
    accept();
}

bool TMsgForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only a click on the text itself closes the window: the scroll bar is
    // not part of the viewport, so scrolling a long text keeps it open.
    if (watched == HMsg->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        HMsgClick();
        // Returning true consumes the release, so the text area does not also handle it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
