/*
 * Maps the Diary selector's text to an item and builds each item's query plan over the Diary
 * table. Every plan shares the same select and Date order and names Date as its index field.
 * CountTagged counts the marked rows among those held, so the page can decide whether an item that
 * needs a tag may run.
 */
#include "records/selection/DiarySelection.h"

#include "platform/data/Dataset.h"
#include "records/selection/SelectionMaps.h"

namespace {

const QString SelectDiary = "SELECT * FROM \"Diary\"";
const QString ByDate = " ORDER BY \"Date\"";

// The where clause is either empty or starts with a space. For example, withinDates gives SELECT *
// FROM "Diary" WHERE "Date" BETWEEN :a1 AND :a2 ORDER BY "Date".
SelectionPlan diaryPlan(const QString& where)
{
    SelectionPlan p;
    p.sql = SelectDiary + where + ByDate;
    p.indexFields = "Date";
    return p;
}

} // namespace

const QString DiarySelection::NoTextMessage = "Data was NOT specified";
const QString DiarySelection::NoTagMessage = "At least one record must be have a Tag of y";
const QString DiarySelection::QueryErrorMessage =
    "Exception 03: Query Error, ensure editing is done in \"All\" records mode.";

std::optional<DiaryItem> DiarySelection::item(const QString& selectorText)
{
    const auto& items = DiarySelectorItems();
    // The position in DiarySelectorItems is cast to the enum, so that list and DiaryItem must keep
    // the same order.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].compare(selectorText.trimmed(), Qt::CaseInsensitive) == 0)
            return DiaryItem(i);
    return std::nullopt;
}

int DiarySelection::CountTagged(const Dataset& diary)
{
    const int tag = diary.fieldIndex("Tag");
    // A data set without a Tag column counts zero tagged rows.
    if (tag < 0)
        return 0;
    int count = 0;
    for (int row = 0; row < diary.heldRowCount(); ++row)
        if (diary.heldText(row, tag) == "y")
            ++count;
    return count;
}

SelectionPlan DiarySelection::all()
{
    return diaryPlan(QString());
}

SelectionPlan DiarySelection::tagged()
{
    SelectionPlan p = diaryPlan(" WHERE \"Tag\" = :a1");
    p.params.emplace_back("a1", QString("y"));
    return p;
}

SelectionPlan DiarySelection::findText(const QString& text)
{
    if (text.isEmpty())
        return all();
    // instr, not LIKE: the search is case-sensitive, as its prompt says.
    SelectionPlan p = diaryPlan(" WHERE instr(\"Day\", :a1) > 0");
    p.params.emplace_back("a1", text);
    return p;
}

SelectionPlan DiarySelection::withinDates(const QDate& first, const QDate& last)
{
    SelectionPlan p = diaryPlan(" WHERE \"Date\" BETWEEN :a1 AND :a2");
    p.params.emplace_back("a1", first);
    p.params.emplace_back("a2", last);
    return p;
}
