/*
 * Fills a drop-down from a frequency list and forwards its picked and typed signals as changed.
 */
#include "calculators/FrequencyBox.h"

FrequencyBox::FrequencyBox(FrequencyList list, QWidget* parent) : DropDownList(parent), list_(std::move(list))
{
    addItems(list_.texts());
    connect(this, &DropDownList::picked, this, &FrequencyBox::changed);
    connect(this, &DropDownList::typed, this, &FrequencyBox::changed);
}

void FrequencyBox::select(int index)
{
    if (index < 0 || index >= count())
        return;
    // Blocked signals keep a selection from code from running the change handlers.
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
}
