/*
 * Runs the Clients page's bulk corrections over query Names: a work-state replace, Ref gap
 * tagging, clearing every note and a same-Ref check. The first two write a row only when its value
 * differs. ClearNotes writes every row, with a pause between edit and post that tests can shorten.
 */
#include "records/clients/ClientFixes.h"

#include <QComboBox>
#include <QThread>

#include "common/Dialogs.h"
#include "platform/data/Dataset.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/pagekit/BulkEdit.h"
#include "records/pagekit/RefScan.h"

namespace {

const QString kRef = QStringLiteral("Ref");
const QString kTag = QStringLiteral("Tag");
const QString kWstate = QStringLiteral("Wstate");
const QString kNotes = QStringLiteral("Notes");

// An empty text clears the field to null instead of storing an empty string.
void SetText(Field& field, const QString& text)
{
    if (text.isEmpty())
        field.Clear();
    else
        field.setAsString(text);
}

} // namespace

ClientFixes::ClientFixes(Dataset& names, Dialogs& dlg)
    : names_(names), dlg_(dlg), notesPause_([] { QThread::msleep(500); })
{
}

void ClientFixes::setNotesPause(std::function<void()> pause)
{
    notesPause_ = std::move(pause);
}

void ClientFixes::ReplaceWorkState(DBGrid& grid)
{
    // The query is opened and brought to browse mode before the questions, so the walk starts from
    // a settled row.
    if (!names_.active())
        names_.open();
    names_.CheckBrowseMode();
    const std::optional<QString> find =
        dlg_.InputQuery("Which Wstate to replace ?", "Enter String", QString(), InputEcho::Shown);
    if (!find)
        return;
    const std::optional<QString> replacement =
        dlg_.InputQuery("Replacement String ?", "Enter Replacement String", QString(), InputEcho::Shown);
    if (!replacement)
        return;
    BulkEdit::Run(names_, [&](Dataset& row) {
        Field wstate = row.FieldByName(kWstate);
        // The match is exact and case sensitive. When both answers are equal, no row is written at
        // all.
        if (wstate.AsString() != *find || *find == *replacement)
            return;
        row.Edit();
        SetText(wstate, *replacement);
        row.Post();
    });
    names_.First();
    grid.setFocus();
}

void ClientFixes::TagRefGaps(ShapeButton& clearTags)
{
    clearTags.click();
    // first and previous carry state from one visit to the next; previous is the Ref of the row
    // visited before, in the current order. Example: Refs 1, 2, 4, 5 tag 4 and clear the tags of 2
    // and 5.
    bool first = true;
    int previous = 0;
    BulkEdit::Run(names_, [&](Dataset& row) {
        const int ref = row.FieldByName(kRef).AsInteger();
        if (!first) {
            const QString tag = ref != previous + 1 ? QStringLiteral("y") : QString();
            Field field = row.FieldByName(kTag);
            if (field.AsString() != tag) {
                row.Edit();
                SetText(field, tag);
                row.Post();
            }
        }
        first = false;
        previous = ref;
    });
}

void ClientFixes::ClearNotes(QComboBox& sortList)
{
    sortList.setCurrentIndex(0);
    BulkEdit::Run(names_, [this](Dataset& row) {
        row.Edit();
        row.FieldByName(kNotes).Clear();
        // The pause sits between Edit and Post of each row: at the default half second, 100
        // clients take about 50 seconds.
        notesPause_();
        row.Post();
    });
}

void ClientFixes::CheckRefs()
{
    if (!names_.active())
        names_.open();
    names_.CheckBrowseMode();
    // Indexing on Ref puts equal Refs next to each other, which the scan for neighbouring pairs
    // needs in order to find them.
    names_.setIndexFieldNames(kRef);
    RefScan::ShowSameRefPairs(names_, dlg_, QStringLiteral("Problem"));
}
