#pragma once

#include <QString>

class AppState;
class Dataset;
class Dialogs;

// Configure > "Modify Records" after its selection window: every row the
// chosen query holds (the page's current selection) whose chosen field
// reads exactly the find text, as the grid shows it, takes the replacement
// text. Each held row is visited once, in one transaction; a row that
// cannot take the text, or whose write is refused, stops the walk with its
// edit cancelled, the rows before it staying changed.
class ModifyRecords {
public:
    static const QString ErrorText; // "Error - Check Help On Selection Form."

    ModifyRecords(AppState& state, Dialogs& dialogs) : state_(state), dialogs_(dialogs) {}

    // The query "Names", "Expend" or "Income" of the run; none for another name.
    static Dataset* QueryNamed(AppState& state, const QString& name);

    // Shows the count changed, or the error; nothing while no field was chosen.
    void Run();

private:
    int change();

    AppState& state_;
    Dialogs& dialogs_;
};
