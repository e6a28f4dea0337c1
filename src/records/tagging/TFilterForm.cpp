#include "records/tagging/TFilterForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

#include "platform/ui/widgets/DropDownList.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/WidgetBackground.h"
#include "shell/settings/ColourScheme.h"
#include "shell/windows/NamedControl.h"
#include "shell/windows/ToolWindowColours.h"

TFilterForm::TFilterForm(const ProgramSettings& settings, QString& filterField, QString& filterValue,
                         QWidget* parent)
    : QDialog(parent), settings_(settings), filterField_(filterField), filterValue_(filterValue)
{
    setObjectName("FilterForm");
    setWindowTitle(QStringLiteral(" Dual Field Filtering Stage 1"));
    setFixedSize(517, 294);

    HeadPanel = Named(new GradientPanel(this), "HeadPanel");
    HeadPanel->setFixedHeight(37);
    QFont georgia(QStringLiteral("Georgia"));
    georgia.setPixelSize(16);
    georgia.setBold(true);
    HeadPanel->setFont(georgia);
    HeadPanel->setFontColor(Qt::white);
    HeadPanel->setCaption(QStringLiteral("Filter the   FIRST   field (Grid column)"));

    Hinter = Named(new QPlainTextEdit(this), "Hinter");
    Hinter->setReadOnly(true);
    QTextOption centred = Hinter->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    Hinter->document()->setDefaultTextOption(centred);

    FootPanel = Named(new GradientPanel(this), "FootPanel");
    FootPanel->setFixedHeight(72);
    ExpSel = Named(new DropDownList(FootPanel), "ExpSel", "Field (Grid column) to search - Where to look.");
    ExpSel->setMaxVisibleItems(30);
    // Sized by a field name's length, not by the longest item the caller
    // lists: at larger fonts a long item would push the row past the window
    // and the layout would squeeze the labels under the boxes.
    ExpSel->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ExpSel->setMinimumContentsLength(7);
    FilterLab = Named(new QLabel(QStringLiteral("Filter"), FootPanel), "FilterLab");
    SetBackgroundColour(*FilterLab, QColor(0x00, 0xFF, 0x00));
    FilterLab->setMargin(3); // the lime ground shows round the word, clear of the boxes
    SecondLab = Named(new QLabel(QStringLiteral("Second"), FootPanel), "SecondLab");
    SecondLab->setStyleSheet(QStringLiteral("color: white"));
    SecondLab->hide();
    ExpFilter =
        Named(new QLineEdit(FootPanel), "ExpFilter", "Records (grid rows) to show - What to look for.");
    OKBtn = Named(new QPushButton(QStringLiteral("OK"), FootPanel), "OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = Named(new QPushButton(QStringLiteral("Cancel"), FootPanel), "CancelBtn");

    auto* foot = new QHBoxLayout(FootPanel);
    foot->setContentsMargins(6, 6, 6, 6);
    foot->setSpacing(4);
    foot->addWidget(SecondLab, 0, Qt::AlignVCenter);
    foot->addWidget(ExpSel, 2);
    foot->addWidget(FilterLab, 0, Qt::AlignVCenter);
    foot->addWidget(ExpFilter, 2);
    foot->addWidget(OKBtn);
    foot->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(HeadPanel);
    layout->addWidget(Hinter, 1);
    layout->addWidget(FootPanel);

    // Esc is the dialog's own reject; Enter presses the default OK.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // A field picked moves on to its value; a typed one stays to be finished,
    // and Enter there presses OK as anywhere in the window.
    connect(ExpSel, &DropDownList::picked, this, &TFilterForm::ExpSelChange);
    FormCreate();
    OKBtn->setFocus();
}

void TFilterForm::FormCreate()
{
    const ColourScheme scheme(settings_);
    const ToolWindowColours colours(scheme);
    colours.PaintPanels({HeadPanel, FootPanel});
    colours.PaintFields({Hinter});
    ExpSel->setCurrentIndex(-1);
    ExpSel->setEditText(QString());
    ExpFilter->clear();
}

void TFilterForm::ExpSelChange()
{
    ExpFilter->setFocus();
}

void TFilterForm::FormClose()
{
    filterField_ = ExpSel->currentText();
    filterValue_ = ExpFilter->text();
}

void TFilterForm::setHints(const QStringList& lines)
{
    Hinter->setPlainText(lines.join('\n'));
    // Every line centred, as the instructions are laid out.
    QTextCursor cursor(Hinter->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
}

void TFilterForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
