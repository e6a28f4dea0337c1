#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QCheckBox;
class QFontComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// Chooses a font together with its colour, as the fonts of the Office page
// need: name, size in points, bold, italic, underline, strike-out and colour.
class FontColourDialog : public QDialog {
    Q_OBJECT
public:
    FontColourDialog(const QFont& font, const QColor& colour, QWidget* parent = nullptr);

    QFont chosenFont() const;
    QColor chosenColour() const { return colour_; }
    void setChosenColour(const QColor& colour);

private:
    void chooseColour();
    void showSample();

    QFont start_;
    bool familyChanged_ = false;
    QColor colour_;
    QFontComboBox* family_;
    QSpinBox* size_;
    QCheckBox* bold_;
    QCheckBox* italic_;
    QCheckBox* underline_;
    QCheckBox* strikeOut_;
    QPushButton* colourButton_;
    QLabel* sample_;
};
