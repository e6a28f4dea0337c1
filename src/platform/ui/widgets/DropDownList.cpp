#include "platform/ui/widgets/DropDownList.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // Typed text never becomes an item of the list.
    setInsertPolicy(QComboBox::NoInsert);
    // Completion would finish "1" as "14" under the user's Enter.
    setCompleter(nullptr);
    // When editing ends (Enter, the focus leaving, the list opening) the combo
    // box selects the item the text equals and reports it activated, as if it
    // had been picked. Typed text is no choice, so that step is cut off.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, &DropDownList::picked);
    connect(lineEdit(), &QLineEdit::textEdited, this, &DropDownList::userTyped);
}

void DropDownList::userTyped(const QString& text)
{
    if (currentIndex() >= 0) {
        // Unselecting the item empties the text, so the typing is put back.
        const int caret = lineEdit()->cursorPosition();
        setCurrentIndex(-1);
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(caret);
    }
    emit typed(text);
}

void DropDownList::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain &&
        (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
        showPopup();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        emit entered(currentText());
    QComboBox::keyPressEvent(event);
}

void DropDownList::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}
