#pragma once

#include <QColor>
#include <QString>

struct ProgramSettings;

// The five colours every window is painted from, read from their settings
// texts. Reading raises ConvertError for a text that names no colour, so a
// window that paints from a broken scheme fails as a whole instead of
// painting half of it.
class ColourScheme {
public:
    explicit ColourScheme(const ProgramSettings& settings);

    // Gradient starts of panels; ends of scheme-painted shape buttons.
    QColor Grad1() const { return grad1_; }
    // Gradient ends of panels; starts of scheme-painted shape buttons; the clock's hour hand.
    QColor Grad2() const { return grad2_; }
    // Background of what the user reads or edits: grid columns, memos, selectors.
    QColor Grad3() const { return grad3_; }
    // Band of the odd rows.
    QColor Grad4() const { return grad4_; }
    // The current column and row.
    QColor StartCol() const { return startCol_; }

    // A colour text as the stores keep it ("clBlue", "$00BBFFFF", "16711680").
    static QColor Colour(const QString& text);
    // The stored form: the colour's name when it has one, else "$00BBGGRR".
    static QString Text(const QColor& colour);
    // Whether the text converts, without raising.
    static bool Readable(const QString& text);

    // The five settings take the stored form of the colours.
    static void Store(ProgramSettings& settings, const QColor& grad1, const QColor& grad2,
                      const QColor& grad3, const QColor& grad4, const QColor& startCol);

private:
    QColor grad1_, grad2_, grad3_, grad4_, startCol_;
};
