/*
 * Runs a record page's tag commands over every row of its data set. walk opens the rows if needed,
 * posts a pending edit and holds the controls disabler while each row step and then the finish
 * step run. TagAll marks every row, ClearTags clears every tag, and Swap flips each tag after
 * showing all rows; each leaves the grid focused.
 */
#include "records/tagging/TagTools.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/data/ControlsDisabler.h"
#include "platform/data/Dataset.h"
#include "platform/data/RowWalk.h"
#include "platform/os/BusyCursor.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/pagekit/BusyLook.h"
#include "records/pagekit/RowTag.h"
#include "records/pagekit/WalkThenFinish.h"

namespace {

const QString kTag = QStringLiteral("Tag");
const QString kTagged = QStringLiteral("y");
constexpr int kTagItem = 1;

} // namespace

TagTools::TagTools(Page page, const ProgramSettings& settings) : page_(std::move(page)), settings_(settings)
{
}

void TagTools::walk(const std::function<void()>& before, const RowWalk::Step& step,
                    const std::function<void()>& finish)
{
    const BusyCursor busy;
    Dataset& rows = page_.rows;
    // A closed set is opened so the walk has rows; a pending edit is posted so its values are
    // stored before the walk moves off that row.
    if (!rows.active())
        rows.open();
    if (rows.state() == DatasetState::Edit)
        rows.Post();
    // Lives until walk returns, so before, the row steps and finish all run under it.
    const ControlsDisabler still(rows);
    if (before)
        before();
    WalkThenFinish([&] { RowWalk::Run(rows, step); }, finish);
}

void TagTools::endOnRow()
{
    if (page_.endOnFirstRow)
        page_.rows.First();
    else
        page_.rows.Last();
}

void TagTools::TagAll()
{
    walk({}, &RowTag::Mark, [this] {
        endOnRow();
        page_.selector.setCurrentIndex(kTagItem);
        // Selects the tagged rows anew only when the filter read something else.
        page_.filter.setText(kTagged);
        page_.grid.setFocus();
    });
}

void TagTools::ClearTags(ShapeButton& pressed)
{
    BusyLook::Toggle(pressed, settings_);
    walk({}, &RowTag::Clear, [this] {
        endOnRow();
        page_.grid.setFocus();
    });
}

void TagTools::Swap(ShapeButton& pressed)
{
    BusyLook::Toggle(pressed, settings_);
    // showAll runs as the before step, so tags flip on every row, not only the ones shown.
    walk(
        page_.showAll,
        [](Dataset& row) {
            // An empty Tag is marked and any other value cleared, so each row's tag state
            // reverses.
            if (row.FieldByName(kTag).AsString().isEmpty())
                RowTag::Mark(row);
            else
                RowTag::Clear(row);
        },
        [this] {
            page_.selector.setCurrentIndex(kTagItem);
            page_.selectorChanged();
            // Unlike TagAll and ClearTags, Swap only moves to the first row; otherwise the cursor
            // stays where the selection left it.
            if (page_.endOnFirstRow)
                page_.rows.First();
            page_.grid.setFocus();
        });
    // Sum is pressed after the walk and its finish, on the re-selected rows; the grid then takes
    // focus once more.
    if (page_.sum)
        page_.sum->click();
    page_.grid.setFocus();
}
