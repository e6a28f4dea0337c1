/*
 * Converts between settings colour texts and QColor through the TColor conversions of ColorText.
 * The constructor converts all five texts at once, so a ConvertError from any one of them ends the
 * construction.
 */
#include "shell/settings/ColourScheme.h"

#include "common/AppError.h"
#include "common/ColorText.h"
#include "shell/settings/ProgramSettings.h"

ColourScheme::ColourScheme(const ProgramSettings& s)
    : grad1_(Colour(s.Grad1Str)), grad2_(Colour(s.Grad2Str)), grad3_(Colour(s.Grad3Str)),
      grad4_(Colour(s.Grad4Str)), startCol_(Colour(s.StartColStr))
{
}

QColor ColourScheme::Colour(const QString& text)
{
    return TColorToQColor(StringToColor(text));
}

QString ColourScheme::Text(const QColor& colour)
{
    return ColorToString(QColorToTColor(colour));
}

bool ColourScheme::Readable(const QString& text)
{
    try {
        // The colour is discarded; only whether the conversion raises ConvertError matters, and
        // any other exception still propagates.
        StringToColor(text);
        return true;
    } catch (const ConvertError&) {
        return false;
    }
}

void ColourScheme::Store(ProgramSettings& s, const QColor& grad1, const QColor& grad2, const QColor& grad3,
                         const QColor& grad4, const QColor& startCol)
{
    // Only the settings texts change here; the converted colours of any ColourScheme already built
    // stay as they were.
    s.Grad1Str = Text(grad1);
    s.Grad2Str = Text(grad2);
    s.Grad3Str = Text(grad3);
    s.Grad4Str = Text(grad4);
    s.StartColStr = Text(startCol);
}
