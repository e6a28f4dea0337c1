/*
 * Holds the fixed item lists behind the record pages' selector and sort lists, each built once in
 * a function static on first use. Each selector item pairs its shown text with the column it
 * searches, its kind and a cursor value. Each sort item pairs its shown text with the index fields
 * it sets. The text lists fed to the header controls are read from the same vectors, so a shown
 * text and its column or index fields stay together by position.
 */
#include "records/selection/SelectionMaps.h"

namespace {

SelectorItem all()
{
    // All searches no column and carries cursor 0.
    return {"All", "", SelectKind::All, 0};
}
// Items built without a cursor carry CursorStays.
SelectorItem contains(const char* shown, const char* column, int cursor = CursorStays)
{
    return {shown, column, SelectKind::Contains, cursor};
}
SelectorItem number(const char* shown, const char* column, int cursor)
{
    return {shown, column, SelectKind::Number, cursor};
}

std::vector<SelectorItem> clientsSelector()
{
    // Item 0 must stay All, because RecordSelection uses the front item for the All button and for
    // typed text that names no column.
    std::vector<SelectorItem> items{all(),
                                    contains("Tag", "Tag", 0),
                                    contains("Cat", "Cat", 0),
                                    contains("Code", "Code", 0),
                                    contains("Company", "Company", 0),
                                    {"DOB", "DOB", SelectKind::AllRowsDob, 28},
                                    {"DOB Tool", "", SelectKind::BirthdayTool, CursorStays}};
    // Ref becomes a RefNumber item with cursor 41, and Group searches the Grp column. Every other
    // name searches its own column as a Contains item with cursor 0.
    const char* rest[] = {"Email",   "Fax",     "FirstName", "Group", "Haddress", "Hcity",  "Hphone",
                          "Hstate",  "Hsuburb", "Hzip",      "ID",    "Ref",      "Mobile", "PaidWay",
                          "Service", "Spouse",  "Surname",   "Title", "Waddress", "Wcity",  "Web",
                          "Wphone",  "Wstate",  "Wsuburb",   "Wzip",  "Children"};
    for (const char* shown : rest) {
        const QString name = shown;
        if (name == "Ref")
            items.push_back({"Ref", "Ref", SelectKind::RefNumber, 41});
        else
            items.push_back({name, name == "Group" ? "Grp" : name, SelectKind::Contains, 0});
    }
    return items;
}

std::vector<SortItem> sameText(std::initializer_list<const char*> texts)
{
    std::vector<SortItem> items;
    for (const char* t : texts)
        items.push_back({t, t});
    return items;
}

std::vector<SortItem> clientsSort()
{
    // The shown text and the index fields start out alike. Positions 7 and 14 are rewritten below,
    // so an entry inserted before them shifts those indexes.
    auto items = sameText({"Cat;EntryDate;Surname;FirstName;Company",
                           "Code;EntryDate;Surname;FirstName;Company",
                           "Company;EntryDate;Surname;FirstName",
                           "DOB;Surname;FirstName",
                           "EntryDate;Surname;FirstName;Company",
                           "Fax;Surname;FirstName;EntryDate",
                           "FirstName;Surname;EntryDate",
                           "Group;Surname;FirstName;Company;EntryDate",
                           "Hcity;Surname;FirstName;EntryDate",
                           "Hphone;EntryDate",
                           "Hstate;Surname;FirstName;EntryDate",
                           "Hsuburb;Surname;FirstName;EntryDate",
                           "Hzip;Surname;FirstName;EntryDate",
                           "ID;EntryDate",
                           "InvNo",
                           "Mobile;EntryDate",
                           "PaidDate;Company;Surname;FirstName",
                           "PaidWay;PaidDate;Company;Surname;FirstName",
                           "Surname;FirstName;Company;EntryDate",
                           "Wcity;Company;Surname;FirstName;EntryDate",
                           "Wphone;Company;Surname;FirstName;EntryDate",
                           "Wstate;Company;Surname;FirstName;EntryDate",
                           "Wsuburb;Company;Surname;FirstName;EntryDate",
                           "Wzip;Company;Surname;FirstName;EntryDate"});
    // The list shows "Group" and "InvNo", but the columns are Grp and Ref.
    items[7].indexFields = "Grp;Surname;FirstName;Company;EntryDate";
    // "InvNo" sorts by Ref. RecordSelection::indexFields also maps the shown "Inv No" to Ref.
    items[14].indexFields = "Ref";
    // A tab ends every Clients sort text; matching trims it off.
    for (SortItem& item : items)
        item.shown += '\t';
    return items;
}

} // namespace

const std::vector<SelectorItem>& SelectorItems(RecordPage page)
{
    // Summary is shown but searches the Bank column.
    static const std::vector<SelectorItem> expenses{
        all(),
        contains("Tag", "Tag"),
        contains("Bus", "Bus"),
        contains("Cat", "Cat"),
        contains("Code", "Code"),
        contains("Expense", "Expense"),
        contains("Invoice", "Invoice"),
        number("Office", "Office", 13),
        number("Other", "Other", 14),
        contains("PaidBy", "PaidBy"),
        contains("Period", "Period"),
        number("Phone", "Phone", 15),
        number("Summary", "Bank", 11),
        contains("Supplier", "Supplier"),
        contains("Year", "Year"),
    };
    // Income and Source search the Incom and Sourc columns.
    static const std::vector<SelectorItem> income{
        all(),
        contains("Tag", "Tag"),
        contains("Bus", "Bus"),
        contains("Cat", "Cat"),
        contains("Code", "Code"),
        contains("Income", "Incom"),
        contains("PaidBy", "PaidBy"),
        contains("Period", "Period"),
        number("Sales", "Sales", 17),
        contains("Source", "Sourc"),
        number("Summary", "Bank", 14),
        contains("Year", "Year"),
    };
    static const std::vector<SelectorItem> clients = clientsSelector();
    return OfPage(page, expenses, income, clients);
}

const std::vector<SortItem>& SortItems(RecordPage page)
{
    // Every Expenses sort item has the same shown text and index fields.
    static const std::vector<SortItem> expenses =
        sameText({"Bus;Code;Cat;Date", "Bus;Date;Expense;Supplier;Invoice", "Cat;Bus;Date", "Code;Bus;Date",
                  "Date;Bus;Expense;Supplier;Invoice", "Expense;Bus;Date", "Invoice", "PaidBy;Bus;Date",
                  "Bank;Bus;Date", "Supplier;Bus;Date", "Ref"});
    // Income items keep the shown text and the index fields apart. For example, "Summary;Date"
    // sorts by Bank;Date, and the first entry's commas appear only in its shown text.
    static const std::vector<SortItem> income{
        {"Bus,Code,Cat,Date", "Bus;Code;Cat;Date"},
        {"Bus;Date", "Bus;Date"},
        {"Cat;Date", "Cat;Date"},
        {"Code;Date", "Code;Date"},
        {"Date", "Date"},
        {"Date;Bus;Income;Source;Invoice", "Date;Bus;Incom;Sourc;Ref"},
        {"Income;Date", "Incom;Date"},
        {"Ref", "Ref"},
        {"OrderDate", "OrderDate"},
        {"OrderNo", "OrderNo"},
        {"PaidBy;Date", "PaidBy;Date"},
        {"Source;Date", "Sourc;Date"},
        {"Summary;Date", "Bank;Date"},
    };
    static const std::vector<SortItem> clients = clientsSort();
    return OfPage(page, expenses, income, clients);
}

// The text at each position belongs to the item at the same position in SelectorItems.
QStringList SelectorTexts(RecordPage page)
{
    QStringList texts;
    for (const SelectorItem& item : SelectorItems(page))
        texts << item.shown;
    return texts;
}

QStringList SortTexts(RecordPage page)
{
    QStringList texts;
    for (const SortItem& item : SortItems(page))
        texts << item.shown;
    return texts;
}

// Clients rows are queried from the Names table.
QString PageTable(RecordPage page)
{
    static const QString expenses = QStringLiteral("Expense"), income = QStringLiteral("Income"),
                         clients = QStringLiteral("Names");
    return OfPage(page, expenses, income, clients);
}

const std::vector<QString>& DiarySelectorItems()
{
    // The order must match DiaryItem, since DiarySelection::item casts the index to it.
    static const std::vector<QString> items{"All", "Tag", "Find Text", "Within Dates"};
    return items;
}
