#pragma once

#include <functional>

class DBGrid;
class Dataset;
class Dialogs;
class QComboBox;
class ShapeButton;

// The Clients page's maintenance corrections over query Names: each visits
// every client held once (BulkEdit) and writes only the clients it changes.
class ClientFixes {
public:
    ClientFixes(Dataset& names, Dialogs& dlg);

    // Asks for a work state and its replacement; every client whose Wstate
    // is the first text exactly gets the second. Cancel on either question
    // changes nothing. Ends on the first row with the grid focused.
    void ReplaceWorkState(DBGrid& grid);
    // Presses clearTags (the page's clear-tags button), then tags "y" every
    // client whose Ref does not follow the one of the client shown before it,
    // and clears the tag of those that do. The first client is never tagged.
    void TagRefGaps(ShapeButton& clearTags);
    // The sort list shows its first entry (its handler does not run); then
    // every client's notes are cleared, with a pause before each post.
    void ClearNotes(QComboBox& sortList);
    // Shows "Problem" for every two neighbouring clients with the same Ref;
    // the list stays in Ref order afterwards.
    void CheckRefs();

    // The wait before each notes post; half a second unless a test sets it.
    void setNotesPause(std::function<void()> pause);

private:
    Dataset& names_;
    Dialogs& dlg_;
    std::function<void()> notesPause_;
};
