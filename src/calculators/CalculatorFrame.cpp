/*
 * Provides the shared window shell of the calculator dialogs: a head with picture buttons, a
 * heading and Close, a body column of grouped inputs and read-only results with Calculate, and a
 * status bar. The constructor makes the head, Close and Calculate. addGroup must come before
 * addInput, addFrequency and addResult, which fill the latest group, and finishBody places
 * Calculate and chains the tab order. On a program-initiated show the window centres itself,
 * repaints its buttons and focuses the first input. Each activation calls fillInputs, and done
 * calls FormClose once. Results arrive through writeFigures, and reports through runReport and
 * fillReport.
 */
#include "calculators/CalculatorFrame.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include "calculators/Figures.h"
#include "calculators/FrequencyBox.h"
#include "common/Dialogs.h"
#include "common/Services.h"
#include "platform/report/Report.h"
#include "platform/report/template/MemoObject.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/HintStatusBar.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "shell/AppState.h"
#include "shell/reportrun/ReportRun.h"
#include "shell/settings/ColourScheme.h"
#include "shell/windows/ToolWindowColours.h"
#include "shell/windows/ToolWindowFrame.h"

const QColor CalculatorFrame::Lime(0x00, 0xFF, 0x00);
const QColor CalculatorFrame::Blue(0x00, 0x00, 0xFF);
const QColor CalculatorFrame::Red(0xFF, 0x00, 0x00);

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kNavy(0x00, 0x00, 0x80);

// Only a Resizable frame gets the system menu, close and maximize buttons; any other frame shows a
// title bar without them.
Qt::WindowFlags FlagsOf(bool closeBox)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint;
    return flags;
}

// The pictures the heading buttons show instead of a caption.
QIcon PictureIcon(bool printer)
{
    // The pixmap is 24 x 24 to match the icon size set in addHeadButton; a clipboard is drawn when
    // printer is false, a printer otherwise.
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    if (!printer) {
        p.setBrush(QColor(0xB0, 0x80, 0x40));
        p.drawRoundedRect(QRectF(4.5, 3.5, 15, 19), 2, 2); // the board
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7.5, 6.5, 9, 13));
        p.setBrush(QColor(0x60, 0x60, 0x60));
        p.drawRect(QRectF(9.5, 1.5, 5, 4)); // the clip
        for (double y : {10.0, 13.0, 16.0})
            p.drawLine(QPointF(9, y), QPointF(15, y));
        return QIcon(pixmap);
    }
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 2.5, 11, 7));   // paper going in
    p.setBrush(QColor(0x50, 0x50, 0x50));
    p.drawRoundedRect(QRectF(2.5, 9.5, 19, 8), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 14.5, 11, 7)); // paper coming out
    p.setPen(QPen(Qt::black, 0.8));
    p.drawLine(QPointF(8.5, 17.5), QPointF(15.5, 17.5));
    p.drawLine(QPointF(8.5, 19.5), QPointF(13.5, 19.5));
    return QIcon(pixmap);
}

// Caption buttons share one look: a silver-to-navy gradient with bold white text and a 90 x 28
// minimum size.
ShapeButton* DesignedButton(ShapeButton* button, const QString& caption)
{
    button->setText(caption);
    button->setStartColor(kSilver);
    button->setEndColor(kNavy);
    button->setFontColor(Qt::white);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    button->setMinimumSize(90, 28);
    return button;
}

} // namespace

CalculatorFrame::CalculatorFrame(AppState& state, Services& services, const char* name, const QString& caption,
                                 Frame frame, QWidget* parent)
    : QDialog(parent, FlagsOf(frame == Frame::Resizable)), state_(state), services_(services)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);

    const ToolWindowFrame parts = ToolWindowFrame::Build(*this, "StatusBar");
    HeadPanel = parts.head;
    BodyPanel = parts.body;
    StatusBar = parts.statusBar;
    HeadPanel->setMinimumHeight(48);
    HeadPanel->setLabelsReadable(true);
    BodyPanel->setLabelsReadable(true);
    QFont headFont = HeadPanel->font();
    headFont.setPointSize(14);
    headFont.setBold(true);
    head_ = new QHBoxLayout(HeadPanel);
    head_->setContentsMargins(8, 6, 8, 6);

    // The head is still empty here, so PrintBtn becomes its first widget, ahead of the heading and
    // Close.
    PrintBtn = addHeadButton("PrintBtn", "Print  the current document.\nEnabled after Calculated");
    heading_ = new QLabel(HeadPanel);
    heading_->setObjectName("Heading");
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setFont(headFont);
    head_->addWidget(heading_, 1);
    CloseBtn = withHint(DesignedButton(new ShapeButton(HeadPanel), "Close "), "CloseBtn", "Close Form");
    QFont closeFont = CloseBtn->font();
    closeFont.setBold(true);
    CloseBtn->setFont(closeFont);
    head_->addWidget(CloseBtn);

    body_ = new QHBoxLayout(BodyPanel);
    body_->setContentsMargins(12, 10, 12, 10);
    column_ = new QVBoxLayout;
    body_->addLayout(column_);

    // Calculate is created in the body now but placed in the column only by finishBody, after the
    // groups.
    CalcBtn = withHint(DesignedButton(new ShapeButton(BodyPanel), "Calculate  "), "CalcBtn",
                       "Calculate Loan and Enable Printing");

    // The size grip follows the same Resizable choice as the window flags.
    StatusBar->setSizeGripEnabled(frame == Frame::Resizable);

    connect(CalcBtn, &ShapeButton::clicked, this, [this] { CalcBtnClick(); });
    connect(PrintBtn, &ShapeButton::clicked, this, [this] { PrintBtnClick(); });
    connect(CloseBtn, &ShapeButton::clicked, this, &CalculatorFrame::CloseBtnClick);
}

ShapeButton* CalculatorFrame::addHeadButton(const char* name, const QString& hint, Picture picture)
{
    auto* button = withHint(new ShapeButton(HeadPanel), name, hint);
    button->setIcon(PictureIcon(picture == Picture::Printer));
    button->setIconSize(QSize(24, 24));
    button->setMinimumSize(40, 34);
    button->setEnabled(false);
    // Once the heading and Close exist, a new button goes two places from the end; with Print,
    // heading and Close present, count 3 gives index 1, just after Print.
    head_->insertWidget(head_->count() - (CloseBtn ? 2 : 0), button);
    return button;
}

QString CalculatorFrame::heading() const
{
    return heading_->text();
}

void CalculatorFrame::setHeading(const QString& text)
{
    heading_->setText(text);
}

void CalculatorFrame::addGroup(const QString& title)
{
    auto* box = new QGroupBox(title, BodyPanel);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    group_ = new QFormLayout(box);
    group_->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    column_->addWidget(box);
}

QLineEdit* CalculatorFrame::addInput(const char* name, const QString& label, const QString& hint)
{
    auto* edit = withHint(new QLineEdit(BodyPanel), name, hint);
    // An explicit font keeps the edit from taking on the bold font that addGroup sets on its group
    // box.
    edit->setFont(font());
    edit->setMinimumWidth(150);
    group_->addRow(new QLabel(label), edit);
    // Registered under its object name for lookup by name, painted in FormCreate, and chained in
    // the tab order.
    fields_.insert(edit->objectName(), edit);
    painted_.push_back(edit);
    inputs_.push_back(edit);
    return edit;
}

FrequencyBox* CalculatorFrame::addFrequency(const char* name, const QString& label, const FrequencyList& list)
{
    // Frequency boxes are painted and take part in the tab order but are not registered in
    // fields_.
    auto* box = withHint(new FrequencyBox(list, BodyPanel), name, QStringLiteral("Select frequency of repayments"));
    box->setFont(font());
    group_->addRow(new QLabel(label), box);
    painted_.push_back(box);
    inputs_.push_back(box);
    return box;
}

QLineEdit* CalculatorFrame::addResult(const char* name, const QString& label, const QString& hint)
{
    // addResult reuses addInput, then removes the edit from inputs_, so a result is registered and
    // painted but skipped by the tab chain and the first focus.
    QLineEdit* edit = addInput(name, label, hint);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus); // the tab key runs through the inputs only
    results_.push_back(edit);
    inputs_.pop_back();
    return edit;
}

void CalculatorFrame::finishBody()
{
    // Must follow the last add call: the tab chain covers only the inputs present now, ending on
    // Calculate.
    column_->addWidget(CalcBtn, 0, Qt::AlignRight);
    column_->addStretch(1);
    // The tab key runs through the inputs top to bottom, then to Calculate.
    QWidget* previous = nullptr;
    for (QWidget* input : inputs_) {
        if (previous)
            setTabOrder(previous, input);
        previous = input;
    }
    if (previous)
        setTabOrder(previous, CalcBtn);
}

void CalculatorFrame::FormCreate()
{
    const ColourScheme scheme(state_.settings);
    const ToolWindowColours colours(scheme);
    colours.PaintPanels({HeadPanel, BodyPanel});
    // Each field is painted on its own.
    for (QWidget* widget : painted_)
        colours.PaintFields({widget});
}

void CalculatorFrame::FormShow()
{
    // At show, the three buttons return to the scheme colours, replacing any lime left by paintRan
    // or paintUsed.
    paintScheme({CalcBtn, CloseBtn, PrintBtn});
}

void CalculatorFrame::paintScheme(std::initializer_list<ShapeButton*> buttons)
{
    const ColourScheme scheme(state_.settings);
    ToolWindowColours(scheme).PaintButtons(buttons);
}

void CalculatorFrame::paintStale()
{
    paintScheme({CalcBtn});
    // The scheme look with a red caption; paintRan instead turns Calculate lime with a blue
    // caption.
    CalcBtn->setFontColor(Red);
}

void CalculatorFrame::paintRan()
{
    CalcBtn->setStartColor(Lime);
    CalcBtn->setEndColor(Lime);
    CalcBtn->setFontColor(Blue);
}

void CalculatorFrame::paintUsed(ShapeButton& button)
{
    button.setStartColor(Lime);
    button.setEndColor(Lime);
}

void CalculatorFrame::SetTextColour(QWidget& widget, const QColor& colour)
{
    // Setting both Text and ButtonText lets the same call colour an edit or a button.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget.setPalette(palette);
}

bool CalculatorFrame::dataMissing(std::initializer_list<QLineEdit*> fields)
{
    // Stops at the first empty field and shows a single message; text made only of spaces counts
    // as present.
    for (const QLineEdit* edit : fields)
        if (edit->text().isEmpty()) {
            services_.dlg().ShowMessage(QStringLiteral("Data is Missing"));
            return true;
        }
    return false;
}

void CalculatorFrame::clearResults()
{
    for (QLineEdit* edit : results_)
        edit->clear();
}

bool CalculatorFrame::writeFigures(const Figures& figures)
{
    // Figures with no matching field are skipped; every figure is written before the failure
    // check, so partial results stay visible under the error box.
    for (const Figures::Figure& figure : figures.list())
        if (QLineEdit* edit = field(figure.field))
            edit->setText(figure.text);
    if (figures.failed())
        showCheckRequirements();
    return !figures.failed();
}

void CalculatorFrame::showCheckRequirements()
{
    // The box offers Retry only; whatever the user answers, the run is over.
    services_.dlg().MessageDlg(QStringLiteral("ERROR : Check your Requirements"), MsgType::Error, mbRetry);
}

void CalculatorFrame::fillInput(QLineEdit& edit, const QString& remembered, bool firstActivation)
{
    // An empty remembered value changes nothing; the first activation overwrites the edit, and
    // later ones fill only an empty edit, so a typed "5" survives reactivation.
    if (remembered.isEmpty() || (!firstActivation && !edit.text().isEmpty()))
        return;
    edit.setText(remembered);
}

void CalculatorFrame::runReport(Report& report)
{
    // objects_.Find(report) is handed to ReportRun as a callback and runs only when ReportRun
    // calls it.
    ReportRun(services_).Run(report, [this, &report] { objects_.Find(report); });
}

void CalculatorFrame::fillReport(Report& report, const QString& head,
                                 const std::vector<std::pair<const char*, QString>>& memos)
{
    objects_.SetHead(head);
    // Memo names the report lacks are skipped.
    for (const auto& [name, text] : memos)
        if (auto* memo = report.FindObjectAs<MemoObject>(QString::fromLatin1(name)))
            memo->setText(text);
    objects_.LoadLogo(state_.paths.LogoFileName());
}

void CalculatorFrame::FormActivate()
{
    // activated_ is set only after the call, so fillInputs receives true on the first activation
    // alone.
    fillInputs(!activated_);
    activated_ = true;
}

void CalculatorFrame::CloseBtnClick()
{
    close();
}

bool CalculatorFrame::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void CalculatorFrame::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, which come from the window system, skip the re-centring, repainting and
    // refocusing.
    if (!event->spontaneous()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        FormShow();
        if (!inputs_.empty())
            inputs_.front()->setFocus();
    }
}

void CalculatorFrame::done(int result)
{
    // Close, Escape and the close box all end here; the inputs are stored once.
    if (!closed_) {
        // The flag is set before FormClose, so a second call to done skips FormClose.
        closed_ = true;
        FormClose();
    }
    QDialog::done(result);
}
