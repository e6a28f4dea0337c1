#pragma once

#include <QString>
#include <functional>

#include "records/selection/SelectionMaps.h"

class AppState;
class Dataset;
class Dialogs;
class QComboBox;
class QWidget;

// A page's dual-field filter command: all rows shown, the tags cleared when
// the user wants, two field and value pairs asked in two stages of
// TFilterForm, then the rows matching both selected, tagged and summed.
//
// Cancel (or the close box) at either stage ends it with "Process Aborted !"
// and changes nothing; the "Clear Tags ?" answer only takes effect once both
// stages are answered with OK. Only a real column of the page's table,
// written in the table's own spelling, reaches the query; the two values are
// bound patterns.
class DualFieldFiltering {
public:
    // What the command does on its page.
    struct Page {
        RecordPage page;
        Dataset& rows;
        QComboBox& selector;
        // The page made active (its show handler runs), then all rows shown.
        std::function<void()> showPage;
        std::function<void()> showAll;
        std::function<void()> clearTags;
        std::function<void()> tagAll;
        // The ledgers' "Sum"; empty on Clients.
        std::function<void()> sum;
    };

    DualFieldFiltering(AppState& state, Dialogs& dialogs, QWidget* owner);

    void Run(const Page& page);

private:
    void abort(RecordPage page);

    AppState& state_;
    Dialogs& dialogs_;
    QWidget* owner_;
};
