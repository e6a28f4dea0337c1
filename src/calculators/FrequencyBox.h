#pragma once

#include "calculators/Frequency.h"
#include "platform/ui/widgets/DropDownList.h"

// A calculator's frequency list. The user picks an entry or types into its
// text field; typed text leaves no entry selected. changed() reports both,
// and only those: an entry selected or a text set from code runs no handler.
class FrequencyBox : public DropDownList {
    Q_OBJECT
public:
    FrequencyBox(FrequencyList list, QWidget* parent = nullptr);

    // The selected entry, -1 after the user typed into the list.
    int selected() const { return currentIndex(); }
    // Selects from code; an index outside the list leaves the list as it is.
    void select(int index);
    // Payments per year and days per step of the selection (Monthly for none).
    Frequency frequency() const { return list_.at(selected()); }

signals:
    void changed();

private:
    FrequencyList list_;
};
