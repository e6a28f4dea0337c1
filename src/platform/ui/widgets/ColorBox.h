#pragma once

#include <QColor>
#include <QComboBox>

class Dialogs;

// A drop-down of the sixteen standard colours, each with a swatch and its
// readable name, and a first item "Custom..." that asks the colour chooser
// for any other colour and then holds it. colourChosen is emitted only for
// the user's choice; setSelected from code emits nothing.
class ColorBox : public QComboBox {
    Q_OBJECT
public:
    explicit ColorBox(Dialogs& dialogs, QWidget* parent = nullptr);

    QColor selected() const;
    // A standard colour selects its item; any other becomes the custom item's.
    void setSelected(const QColor& colour);

    // The user picked an item of the list (index counts "Custom..." as 0).
    // The custom item asks the chooser first; a cancelled chooser changes nothing.
    void chooseItem(int index);

    static constexpr int CustomIndex = 0;

signals:
    void colourChosen();

private:
    void setCustom(const QColor& colour);
    int standardIndex(const QColor& colour) const;

    Dialogs& dialogs_;
    int shown_ = 0; // the item selected before the user's pick
};
