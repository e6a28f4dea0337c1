/*
 * Builds a fixed-size About dialog: a gradient body with a banner, a caption line, the version,
 * total physical memory, the kernel name and version, and an OK button that accepts the dialog.
 * Memory and kernel are read once from SystemInfo during construction. The version text and the
 * close button's colours are refreshed each time the program shows the dialog, through showEvent
 * and FormShow.
 */
#include "shell/windows/TAboutForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/FormatFloat.h"
#include "platform/os/FileVersion.h"
#include "platform/os/SystemInfo.h"
#include "platform/ui/TitleRoom.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "shell/settings/ColourScheme.h"
#include "shell/settings/ProgramSettings.h"
#include "shell/windows/NamedControl.h"
#include "shell/windows/NamedShapeButton.h"
#include "shell/windows/ToolWindowColours.h"

TAboutForm::TAboutForm(const ProgramSettings& settings, const SystemInfo& system, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      settings_(settings), system_(system)
{
    setObjectName("AboutForm");
    setWindowTitle(" About this Software");

    BodyPanel = Named(new GradientPanel(this), "BodyPanel");
    // Set before the labels are added to the body panel.
    BodyPanel->setLabelsReadable(true);
    Banner = Named(new GradientPanel(BodyPanel), "Banner");
    Banner->setStartColor(QColor(0x1f, 0x3a, 0x6e));
    Banner->setEndColor(QColor(0x8f, 0xc7, 0xf0));
    Banner->setFontColor(Qt::white);
    Banner->setCaption(QStringLiteral("Quillora"));
    QFont bannerFont = Banner->font();
    bannerFont.setPointSize(36);
    bannerFont.setBold(true);
    Banner->setFont(bannerFont);
    Banner->setMinimumHeight(200);
    VerLab = Named(new QLabel(BodyPanel), "VerLab");
    PhysMem = Named(new QLabel(BodyPanel), "PhysMem");
    OS = Named(new QLabel(BodyPanel), "OS");
    // Plain text, so a kernel name is shown as it stands and never read as rich text.
    OS->setTextFormat(Qt::PlainText);
    // No hint is passed, so the OK button gets empty tooltip and status tips.
    CloseBtn = NamedShapeButton(BodyPanel, "CloseBtn", "OK");

    auto* grid = new QGridLayout(BodyPanel);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->addWidget(Banner, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Office administrator for the sole trader and small business"),
                               BodyPanel),
                    1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Version"), BodyPanel), 2, 0);
    grid->addWidget(VerLab, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Windows Memory Available"), BodyPanel), 3, 0);
    grid->addWidget(PhysMem, 3, 1);
    grid->addWidget(OS, 4, 0, 1, 2);
    // The empty stretching row 5 pushes the OK button to the bottom edge when the dialog is taller
    // than its contents.
    grid->setRowStretch(5, 1);
    grid->addWidget(CloseBtn, 6, 1, Qt::AlignRight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BodyPanel);
    // The size is fixed before TitleRoom::Fit, which is given the finished dialog.
    setFixedSize(644, 523);
    TitleRoom::Fit(*this);

    ShowSystemInfo();
    const ColourScheme scheme(settings_);
    // The panels are painted only here, with the scheme the settings held at construction.
    ToolWindowColours(scheme).PaintPanels({BodyPanel});
    paintCloseButton();
    connect(CloseBtn, &ShapeButton::clicked, this, &QDialog::accept);
}

// Integer division comes before the conversion, so partial kilobytes are dropped. For example,
// 1,536 bytes shows as 1 KB.
QString TAboutForm::MemoryText(quint64 bytes)
{
    return FormatFloat(QStringLiteral("#,###\" KB\""), double(bytes / 1024));
}

void TAboutForm::ShowSystemInfo()
{
    ShowOSVersion();
    PhysMem->setText(MemoryText(system_.totalPhysicalMemory()));
}

void TAboutForm::ShowOSVersion()
{
    const KernelVersion kernel = system_.kernelVersion();
    // Example: a kernel named "Linux" with major 6 and minor 1 shows as "Linux 6.1".
    OS->setText(QStringLiteral("%1 %2.%3").arg(kernel.name).arg(kernel.major).arg(kernel.minor));
}

void TAboutForm::paintCloseButton()
{
    // Builds the scheme from the settings as they are now, so a scheme chosen after construction
    // reaches the button when the dialog is shown again.
    ToolWindowColours(ColourScheme(settings_)).PaintButtons({CloseBtn});
}

void TAboutForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is
    // restored. Only a show requested by the program refreshes the dialog.
    if (!event->spontaneous())
        FormShow();
}

void TAboutForm::FormShow()
{
    paintCloseButton();
    // The version text is filled only here, so it stays empty until the dialog is first shown.
    VerLab->setText(GetVersionText());
}
