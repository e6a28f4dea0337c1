/*
 * Builds a modal dialog that edits a font and its colour, with a sample label that follows every
 * control. The constructor seeds each control from the given font, lays them out in a form and
 * connects each change to showSample. showSample rebuilds the font through chosenFont and paints
 * the sample in colour_. chosenFont starts from the font it was given, so properties no control
 * shows survive, and takes the combo's family only once the user has activated it. The colour
 * lives in colour_ and is changed only through setChosenColour, which also redraws the button's
 * swatch.
 */
#include "platform/ui/FontColourDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

FontColourDialog::FontColourDialog(const QFont& font, const QColor& colour, QWidget* parent)
    : QDialog(parent), start_(font), colour_(colour), family_(new QFontComboBox(this)),
      size_(new QSpinBox(this)), bold_(new QCheckBox(tr("Bold"), this)),
      italic_(new QCheckBox(tr("Italic"), this)), underline_(new QCheckBox(tr("Underline"), this)),
      strikeOut_(new QCheckBox(tr("Strikeout"), this)), colourButton_(new QPushButton(tr("Colour..."), this)),
      sample_(new QLabel(tr("AaBbYyZz"), this))
{
    setWindowTitle(tr("Font"));
    family_->setObjectName("FamilyCombo");
    size_->setObjectName("SizeSpin");
    bold_->setObjectName("BoldCheck");
    italic_->setObjectName("ItalicCheck");
    underline_->setObjectName("UnderlineCheck");
    strikeOut_->setObjectName("StrikeOutCheck");
    colourButton_->setObjectName("ColourButton");
    sample_->setObjectName("Sample");

    family_->setCurrentFont(font);
    // The spin box keeps its value inside 1 to 500, so a larger point size in the given font is
    // shown, and returned, as 500.
    size_->setRange(1, 500);
    // A font given in pixels (as the window fonts are) shows its size in points.
    size_->setValue(font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize());
    bold_->setChecked(font.bold());
    italic_->setChecked(font.italic());
    underline_->setChecked(font.underline());
    strikeOut_->setChecked(font.strikeOut());
    sample_->setMinimumHeight(60);
    sample_->setAlignment(Qt::AlignCenter);

    auto* form = new QFormLayout;
    form->addRow(tr("Font:"), family_);
    form->addRow(tr("Size:"), size_);
    auto* effects = new QVBoxLayout;
    for (QCheckBox* box : {bold_, italic_, underline_, strikeOut_})
        effects->addWidget(box);
    form->addRow(tr("Style:"), effects);
    form->addRow(tr("Colour:"), colourButton_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(sample_);
    layout->addWidget(buttons);

    // Only a family the user picks replaces the given one: a font that is not
    // installed here (Tahoma) would otherwise turn into its stand-in on OK.
    connect(family_, &QComboBox::activated, this, [this] {
        familyChanged_ = true;
        showSample();
    });
    connect(size_, &QSpinBox::valueChanged, this, &FontColourDialog::showSample);
    for (QCheckBox* box : {bold_, italic_, underline_, strikeOut_})
        connect(box, &QCheckBox::toggled, this, &FontColourDialog::showSample);
    connect(colourButton_, &QPushButton::clicked, this, &FontColourDialog::chooseColour);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Runs last because showSample reads every control; it also draws the first swatch and sample.
    setChosenColour(colour);
}

QFont FontColourDialog::chosenFont() const
{
    // Starting from a copy keeps whatever the controls here do not touch.
    QFont font = start_;
    if (familyChanged_)
        font.setFamily(family_->currentFont().family());
    // The size is always set in points, so a pixel-sized font comes back point-sized, e.g. a
    // 13-pixel font shown as 10 returns pointSize 10.
    font.setPointSize(size_->value());
    font.setBold(bold_->isChecked());
    font.setItalic(italic_->isChecked());
    font.setUnderline(underline_->isChecked());
    font.setStrikeOut(strikeOut_->isChecked());
    return font;
}

void FontColourDialog::setChosenColour(const QColor& colour)
{
    colour_ = colour;
    // The 16 by 16 pixmap is filled with the colour to serve as the button's icon.
    QPixmap swatch(16, 16);
    swatch.fill(colour_);
    colourButton_->setIcon(QIcon(swatch));
    showSample();
}

void FontColourDialog::chooseColour()
{
    const QColor chosen = QColorDialog::getColor(colour_, this, tr("Colour"));
    // Cancelling the colour chooser yields an invalid colour, which leaves colour_ and the swatch
    // as they were.
    if (chosen.isValid())
        setChosenColour(chosen);
}

void FontColourDialog::showSample()
{
    sample_->setFont(chosenFont());
    // Only WindowText changes in a copy of the label's palette, so its background stays the
    // dialog's.
    QPalette palette = sample_->palette();
    palette.setColor(QPalette::WindowText, colour_);
    sample_->setPalette(palette);
}
