#pragma once

#include <QComboBox>

// A drop-down list whose text can also be typed. An item is chosen only in
// the open list, by mouse or keyboard: picked() reports that, and activated()
// means nothing else here. Typed text is never a choice, also when it reads
// as an item: it leaves no item selected (currentIndex() is -1) and is taken
// as typed, without completion. typed() reports each change the user makes
// to the text, entered() each Enter on it; leaving the list or opening it
// runs nothing. An item or text set from code reports nothing.
//
// The arrow keys on the closed list open it rather than step through the
// items, and the mouse wheel scrolls what holds the list: either would
// otherwise choose an item the user never picked.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownList(QWidget* parent = nullptr);

    // The user is typing into the list: it has the focus and shows typed text.
    bool typing() const { return hasFocus() && currentIndex() < 0; }

signals:
    void picked(int index);
    void typed(const QString& text);
    // Enter on the closed list; the key then goes on to the window, so a
    // dialog's default button still answers it.
    void entered(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void userTyped(const QString& text);
};
