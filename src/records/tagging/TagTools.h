#pragma once

#include <functional>

#include "platform/data/RowWalk.h"

class DBGrid;
class Dataset;
struct ProgramSettings;
class QComboBox;
class QLineEdit;
class ShapeButton;

// The tag tools of a record page (Clients, Expenses, Income): tag every row
// the page holds with "y", clear the tags of those rows, and swap the tags
// over the whole table, then show the rows newly tagged. Every walk visits
// each row held at its start once, in the order shown (RowWalk), with the
// page's bound controls still and the hourglass shown; a post the database
// refused stops the walk, the finishing steps still run and the error goes
// on to the program-wide handler.
class TagTools {
public:
    // What a page family gives the tools.
    struct Page {
        Dataset& rows;
        QComboBox& selector;
        QLineEdit& filter;
        DBGrid& grid;
        // The ledgers' "Sum"; none on Clients.
        ShapeButton* sum;
        // Where a tag walk leaves the cursor: the first row (Clients) or the last.
        bool endOnFirstRow;
        // Selector item 0 and its handler (Clients: a press of AllNamesBtn).
        std::function<void()> showAll;
        // The page's selector handler.
        std::function<void()> selectorChanged;
    };

    TagTools(Page page, const ProgramSettings& settings);

    // Every row held gets "y" ("X" too); the selector reads "Tag" and the
    // filter "y", which selects the tagged rows anew only when the filter
    // read something else.
    void TagAll();
    // Every row held loses its mark; the selection stays as it was.
    void ClearTags(ShapeButton& pressed);
    // All rows of the table: no mark becomes "y", any mark none; then the
    // page shows the rows tagged now.
    void Swap(ShapeButton& pressed);

private:
    // Hourglass, a pending edit posted, the controls still; `before` (may be
    // empty), the walk, then `finish`, also when the walk fails.
    void walk(const std::function<void()>& before, const RowWalk::Step& step,
              const std::function<void()>& finish);
    void endOnRow();

    Page page_;
    const ProgramSettings& settings_;
};
