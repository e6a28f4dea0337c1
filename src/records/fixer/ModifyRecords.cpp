/*
 * Runs the Modify Records replacement set up in the selection window. Run returns at once while
 * the field reads "Select". Otherwise change resolves the query named in the app state and walks
 * its rows, rewriting exact matches. Run then reports the count changed, or the fixed error text.
 */
#include "records/fixer/ModifyRecords.h"

#include <exception>

#include "common/Dialogs.h"
#include "platform/data/ControlsDisabler.h"
#include "platform/data/RowWalk.h"
#include "platform/os/BusyCursor.h"
#include "shell/AppState.h"

const QString ModifyRecords::ErrorText = QStringLiteral("Error - Check Help On Selection Form.");

Dataset* ModifyRecords::QueryNamed(AppState& state, const QString& name)
{
    if (name == QStringLiteral("Names"))
        return &state.Names;
    if (name == QStringLiteral("Expend"))
        return &state.Expend;
    if (name == QStringLiteral("Income"))
        return &state.Income;
    return nullptr;
}

int ModifyRecords::change()
{
    Dataset* rows = QueryNamed(state_, state_.ModifyTable);
    if (!rows)
        return 0;
    if (!rows->active())
        rows->open();
    // A row still being edited or inserted is posted first, so the walk starts from saved rows and
    // its own Edit calls do not meet an open change.
    if (rows->state() == DatasetState::Edit || rows->state() == DatasetState::Insert)
        rows->Post();
    // The field index is looked up once, and each visited row is read through it. Matching is
    // whole and case-exact: with find text "Ab", the values "ab" and "Abc" are left alone.
    const int field = rows->FieldByName(state_.ModifyField).Index();
    const QString find = state_.settings.FindStr;
    const QString replace = state_.settings.ReplaceStr;
    int count = 0;
    const ControlsDisabler still(*rows);
    RowWalk::Run(*rows, [&](Dataset& row) {
        Field value(row, field);
        if (value.AsString() != find)
            return;
        row.Edit();
        value.setAsString(replace);
        row.Post();
        ++count;
    });
    return count;
}

void ModifyRecords::Run()
{
    // "Select" is what every way out of the selection window leaves, except Go with a picked
    // field. In that case nothing runs and no message shows.
    if (state_.ModifyField == QStringLiteral("Select"))
        return;
    QString message;
    try {
        // The busy cursor lives only inside the try, so it is gone before either message shows.
        const BusyCursor hourglass;
        message = QString::number(change()) + "  Records Changed.";
    } catch (const std::exception&) {
        // Any std::exception from opening or walking the query becomes this one text, with no
        // count.
        message = ErrorText;
    }
    dialogs_.ShowMessage(message);
}
