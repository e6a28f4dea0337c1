#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// How a field selector item picks the rows of its page.
enum class SelectKind {
    All,          // every row
    Contains,     // the column contains the filter text
    Number,       // the column equals the filter text as a number
    AllRowsDob,   // Clients "DOB": every row, the filter is not used
    BirthdayTool, // Clients "DOB Tool": tags the birthdays of a month instead
    RefNumber,    // Clients "Ref": the client whose Ref is asked for
};

// The grid position a selection leaves the cursor on when it does not stay.
constexpr int CursorStays = -1;

struct SelectorItem {
    QString shown;
    QString column; // empty for the items that name no column
    SelectKind kind = SelectKind::All;
    int cursor = CursorStays;
};

struct SortItem {
    QString shown;
    QString indexFields;
};

enum class RecordPage { Expenses, Income, Clients };

// Which of a thing's three versions, one a record page, `page` names.
template <class T> const T& OfPage(RecordPage page, const T& expenses, const T& income, const T& clients)
{
    switch (page) {
    case RecordPage::Expenses:
        return expenses;
    case RecordPage::Income:
        return income;
    case RecordPage::Clients:
        break;
    }
    return clients;
}

// The fixed item lists of the page header controls. Column names and sort
// orders reach SQL only from these lists, never from what a user typed.
const std::vector<SelectorItem>& SelectorItems(RecordPage page);
const std::vector<SortItem>& SortItems(RecordPage page);
// The texts those lists show, in list order, for filling the header controls.
QStringList SelectorTexts(RecordPage page);
QStringList SortTexts(RecordPage page);
// The query's table of the page.
QString PageTable(RecordPage page);

// "All", "Tag", "Find Text", "Within Dates".
const std::vector<QString>& DiarySelectorItems();
