/*
 * Adds a record page's three notes buttons and carries out their presses. A search press marks the
 * button as busy and runs a NotesSearch on the shared last text and pending state. A list press
 * builds the group listing over every row into HelpText and shows it in the message form. It then
 * puts the sort list and the page's selection back.
 */
#include "records/notes/NotesTools.h"

#include <QComboBox>
#include <QStyle>
#include <QWidget>

#include "common/Services.h"
#include "platform/data/ControlsDisabler.h"
#include "platform/data/Dataset.h"
#include "platform/os/BusyCursor.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/notes/NotesSearch.h"
#include "records/pagekit/BusyLook.h"
#include "records/pagekit/PageHeader.h"
#include "shell/AppState.h"
#include "shell/windows/TMsgForm.h"

NotesTools::Buttons NotesTools::Add(QWidget* panel, const char* search, const char* next, const char* list,
                                    const QString& searchHint)
{
    const Buttons buttons{
        PageHeader::GlyphButton(panel, search, QStyle::SP_FileDialogContentsView, searchHint),
        PageHeader::GlyphButton(panel, next, QStyle::SP_ArrowForward,
                                "NEXT button, search for next record containing same text."),
        PageHeader::GlyphButton(panel, list, QStyle::SP_FileDialogListView,
                                "Listing of Codes and Categories."),
    };
    // The buttons are appended in search, next, list order.
    PageHeader::Append(panel, {buttons.search, buttons.next, buttons.list});
    return buttons;
}

void NotesTools::Search(ShapeButton& pressed, bool fromStart, Dataset& rows, DBMemo& memo, QWidget& grid,
                        AppState& state, Services& services)
{
    BusyLook::Toggle(pressed, state.settings);
    NotesSearch search(rows, memo, grid, services.dlg(), state.LastSearchText, state.SearchPending);
    if (fromStart)
        search.SearchFromStart();
    else
        search.Next();
}

void NotesTools::List(ShapeButton& pressed, const Listing& listing, AppState& state, Services& services,
                      QWidget* owner)
{
    BusyLook::Toggle(pressed, state.settings);
    Dataset& rows = listing.rows;
    if (!rows.active())
        rows.open();
    if (rows.state() == DatasetState::Edit || rows.state() == DatasetState::Insert)
        rows.Post();
    // The sort choice is read before allRowsInOrder changes it, so that restore can put it back.
    const int sortIndex = listing.sort.currentIndex();
    const QString sortText = listing.sort.currentText();
    listing.allRowsInOrder();
    {
        // The inner scope ends the busy cursor and the controls disabler before the help window
        // opens, so the listing's rows follow their controls again while it is shown.
        const BusyCursor hourglass;
        const ControlsDisabler still(rows);
        GroupListing::Build(rows, listing.layout, state.HelpText);
    }
    auto restore = [&] {
        listing.sort.setCurrentIndex(sortIndex);
        // Only an editable combo keeps free text that setCurrentIndex alone would not bring back.
        if (listing.sort.isEditable())
            listing.sort.setEditText(sortText);
        listing.reselect();
    };
    // restore runs whether ShowText returns or throws, and the exception is then passed on
    // unchanged.
    try {
        TMsgForm::ShowText(state, services, owner, state.HelpText);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}
