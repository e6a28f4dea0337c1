#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "records/selection/SelectionMaps.h"

class Dataset;
class QComboBox;
class QLineEdit;
class ShapeButton;

// What the data management window works on: the record page the main
// window shows, with its query, header controls, tag buttons (pressed
// through their click path) and, on the ledgers, the footer's row count.
struct FixerPage {
    RecordPage page;
    Dataset& rows;
    QComboBox& selector;
    QLineEdit& filter;
    ShapeButton& clearTags;
    ShapeButton& tagAll;
    QLineEdit* rowCount; // NoExp, NoInc; none on Clients

    // One entry of the field box: what it shows and the column it names.
    struct Entry {
        QString shown;
        QString column;
    };
    // The window's heading, the To edit's first text and the field box's
    // entries for a page. The columns reach SQL only from these lists.
    struct Fields {
        QString title;
        QString toText;
        std::vector<Entry> entries;
    };
    static const Fields& FieldsOf(RecordPage page);
};
