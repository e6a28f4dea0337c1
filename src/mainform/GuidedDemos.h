#pragma once

#include <functional>
#include <initializer_list>
#include <optional>

class AppState;
class DBGrid;
class Dataset;
class Dialogs;
class QComboBox;
class QLineEdit;
class QWidget;
class TMainForm;

// The "Demo" menu's walk-throughs. Each one asks first, then alternates an
// explaining message with the step itself, done on the user's own rows with
// the pages' own controls and handlers, exactly as the user would do it: a
// page shown, a selector item and filter text set, the page's selection run,
// the grid's cursor moved to the column concerned, a row replicated and
// split, a report opened. They keep no state and run no query of their own.
class GuidedDemos {
public:
    GuidedDemos(TMainForm& form, AppState& state, Dialogs& dlg);

    void ClientFiltering();
    void ExpenseFiltering();
    // Replicates the first expense row to today, splits it and removes it again.
    void RecordEntry();
    void PeriodDissection();

private:
    // The opening question; true only for Yes.
    bool ask(const char* question);
    // A plain message of paragraphs; a null entry widens the gap to two empty lines.
    void say(std::initializer_list<const char*> paragraphs);
    void showPage(QWidget* page);
    // The selector set to the item without its change event, the filter's
    // text set (which runs the selection when it changes), then the
    // selection run again directly, and the grid's cursor put on the field's column.
    // A null text leaves the filter as it is.
    static void select(QComboBox& selector, const char* item, QLineEdit& filter, const char* text,
                       const std::function<void()>& run, DBGrid& grid, const char* column);
    void selectClients(const char* item, const char* text, const char* column);
    void selectExpenses(const char* item, const char* text, const char* column);
    // Record entry's clean-up: a pending edit of the copy cancelled (an
    // unposted copy goes with it), then the posted copy deleted by its Ref
    // (copyRef, or the current row's when it is numbered after lastRef).
    static void removeCopy(Dataset& expend, int lastRef, std::optional<int> copyRef);

    TMainForm& form_;
    AppState& state_;
    Dialogs& dlg_;
};
