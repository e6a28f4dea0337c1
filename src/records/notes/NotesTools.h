#pragma once

#include <QString>
#include <array>
#include <functional>

#include "records/pagekit/GroupListing.h"

class AppState;
class DBMemo;
class Dataset;
class QComboBox;
class QWidget;
class Services;
class ShapeButton;

// The three glyph buttons a record page carries for its notes and
// classification fields: search the notes from the first row, search on
// from the next row, and list how many rows share each classification.
class NotesTools {
public:
    struct Buttons {
        ShapeButton* search;
        ShapeButton* next;
        ShapeButton* list;
    };
    // The buttons, named, with their hints, added to the panel's line.
    static Buttons Add(QWidget* panel, const char* search, const char* next, const char* list,
                       const QString& searchHint);

    // A press of a notes search button (from the first row or the next one).
    static void Search(ShapeButton& pressed, bool fromStart, Dataset& rows, DBMemo& memo, QWidget& grid,
                       AppState& state, Services& services);

    // What a listing does around its walk.
    struct Listing {
        const GroupListing::Layout& layout;
        Dataset& rows;
        QComboBox& sort;
        // Puts every row of the page's table into the listing's order.
        std::function<void()> allRowsInOrder;
        // The page's own selection again, after the sort list is back.
        std::function<void()> reselect;
    };
    // A press of the listing button: the listing shown in the help window,
    // then the page back on its own rows in its remembered order. A failed
    // walk leaves the lines so far in HelpText and goes on, unshown and with
    // the sort list as the listing left it.
    static void List(ShapeButton& pressed, const Listing& listing, AppState& state, Services& services,
                     QWidget* owner);
};
