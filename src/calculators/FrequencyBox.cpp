#include "calculators/FrequencyBox.h"

#include <QLineEdit>

FrequencyBox::FrequencyBox(FrequencyList list, QWidget* parent) : QComboBox(parent), list_(std::move(list))
{
    setEditable(true);
    // Typed text is the user's own; it never becomes an entry of the list.
    setInsertPolicy(QComboBox::NoInsert);
    addItems(list_.texts());
    connect(this, &QComboBox::activated, this, [this] {
        typed_ = false;
        emit changed();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        typed_ = true;
        emit changed();
    });
}

int FrequencyBox::selected() const
{
    return typed_ ? -1 : currentIndex();
}

void FrequencyBox::select(int index)
{
    if (index < 0 || index >= count())
        return;
    const QSignalBlocker quiet(this);
    typed_ = false;
    setCurrentIndex(index);
}
