#pragma once

#include <QColor>
#include <QString>

class QLineEdit;

// The font of an Office page edit as the settings store keeps it: name,
// size in points, colour and style bits.
class EditFont {
public:
    static void Apply(QLineEdit* edit, const QString& name, int size, const QColor& colour, int styleBits);
    // Reads texts as the registry keeps them; a text that does not convert
    // leaves that part of the font as the defaults give it.
    static void ApplyTexts(QLineEdit* edit, const QString& colour, const QString& name,
                           const QString& styleBits, const QString& size, const QString& defaultColour,
                           int defaultStyle, int defaultSize);

    static QColor Colour(const QLineEdit* edit);
    // The colour as the stores keep it ("clBlue", "$00BBFFFF").
    static QString ColourText(const QLineEdit* edit);
};
