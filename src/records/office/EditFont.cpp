/*
 * Sets a line edit's font family, size, style bits and text colour, either from values or from
 * stored texts with defaults, and reads the colour back as a colour or as text.
 */
#include "records/office/EditFont.h"

#include <QLineEdit>
#include <QPalette>

#include "common/ColorText.h"
#include "common/FontStyle.h"
#include "common/NumberText.h"

void EditFont::Apply(QLineEdit* edit, const QString& name, int size, const QColor& colour, int styleBits)
{
    QFont font = edit->font();
    font.setFamily(name);
    // A size of zero or less keeps the edit's current point size.
    if (size > 0)
        font.setPointSize(size);
    ApplyFontStyleBits(font, styleBits);
    edit->setFont(font);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, colour);
    edit->setPalette(palette);
}

void EditFont::ApplyTexts(QLineEdit* edit, const QString& colour, const QString& name,
                          const QString& styleBits, const QString& size, const QString& defaultColour,
                          int defaultStyle, int defaultSize)
{
    int style = defaultStyle;
    int points = defaultSize;
    // Each value is reset to its default on a failed parse, whatever TryStrToInt left in it. A
    // size must also be above zero, so "0" gives defaultSize.
    if (!TryStrToInt(styleBits, style))
        style = defaultStyle;
    if (!TryStrToInt(size, points) || points <= 0)
        points = defaultSize;
    Apply(edit, name, points, QColorOf(colour, defaultColour), style);
}

QColor EditFont::Colour(const QLineEdit* edit)
{
    return edit->palette().color(QPalette::Text);
}

QString EditFont::ColourText(const QLineEdit* edit)
{
    return QColorText(Colour(edit));
}
