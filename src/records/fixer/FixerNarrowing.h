#pragma once

#include <QString>

#include "records/selection/SelectionMaps.h"
#include "records/selection/SelectionPlan.h"

class QComboBox;

// The rows the data management window narrows a page to: those whose
// chosen column contains the From text and whose selector column contains
// the page's filter text, both matched as every page selection matches
// "contains" and both texts bound. An empty From holds no rows. The query
// keeps its index fields, so the rows come in the page's current order.
class FixerNarrowing {
public:
    // The column the selector's shown item names: none for "All", for an
    // item naming no column and for text typed into the selector.
    static QString SelectorColumn(RecordPage page, const QComboBox& selector);
    // The item a combo box shows as chosen from its list; -1 for none or for
    // typed text ("Select" in the field boxes is no entry).
    static int ChosenIndex(const QComboBox& combo);

    // column and selectorColumn come from the fixed lists; empty for none.
    static SelectionPlan Plan(RecordPage page, const QString& column, const QString& from,
                              const QString& selectorColumn, const QString& filter);
};
