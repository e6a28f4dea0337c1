/*
 * Writes expense rows from a weighted table of spending kinds. Each row picks a kind, a supplier
 * from the kind's own list, the staff or the general traders, and a typed amount. It books that
 * amount to one or two columns and lets LedgerAmounts split out the tax before the row is written.
 * The constructor draws the traders and staff first, so those draws come before any row's.
 */
#include "support/ExpenseRows.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <vector>

#include "common/RecordSchema.h"
#include "support/LedgerAmounts.h"
#include "support/SeededRandom.h"

namespace {

// One kind of spending; its descriptions may hold the placeholders that
// LedgerRows::description fills in.
struct ExpenseKind {
    // The kind's weight for pickWeighted; the weights in the table below sum to 105.
    int weight;
    QString cat;
    QString code;
    QStringList columns; // a row books to one of these, or splits over the first two
    // Decides whether allocate gets LedgerAmounts::kRatePercent or 0, and whether a tax-free part
    // may be added.
    bool taxed;
    // minCents, maxCents and usualCents go to typedCents along with the supplier's index.
    int minCents;
    int maxCents;
    std::vector<int> usualCents; // what a regular bill usually comes to, per supplier
    QStringList descriptions;
    QStringList suppliers; // empty: the general traders, or the staff for wages
};

// Built once on the first call and kept from then on. Each entry's fields follow ExpenseKind's
// order, weight first and suppliers last.
const std::vector<ExpenseKind>& expenseKinds()
{
    // clang-format off
    static const std::vector<ExpenseKind> kinds{
        {10, "Purchases", "5-1000", {"F1"}, true, 2000, 800000, {},
         {"Stock purchase", "Materials", "Parts for job %n", "Resale stock", "Trade supplies"}, {}},
        {12, "Stationery", "6-1510", {"Office", "Other"}, true, 500, 40000, {},
         {"Printer paper", "Toner cartridges", "Envelopes and labels", "Filing folders", "Pens and notebooks",
          "Postage stamps", "Receipt books"},
         {"Office Supplies Direct", "Paperclip Stationers", "Metro Office Supplies", "Inkwell Printing",
          "Post Office Shop"}},
        {4, "Rent", "6-2100", {"Office"}, true, 150000, 300000, {220000, 245000, 198000},
         {"Office rent %m", "Shop rent %m", "Storage unit rent %m"},
         {"Harbour Property Management", "Westgate Realty", "Parkside Commercial Leasing"}},
        {8, "Phone", "6-2300", {"Phone"}, true, 2000, 30000, {8995, 12900, 5900},
         {"Mobile phone account %m", "Office phone and internet %m", "Broadband %m"},
         {"Telcon Mobile", "Southern Cross Telecom", "Netlink Broadband"}},
        {5, "Utilities", "6-2400", {"F3", "F4"}, true, 8000, 90000, {},
         {"Electricity account", "Water rates", "Gas account", "Electricity - quarter to %m"},
         {"Pacific Energy", "Citywide Water", "Southern Gas Co"}},
        {14, "Car", "6-3100", {"F2", "F3"}, true, 3000, 12000, {},
         {"Fuel", "Fuel - van", "Diesel", "Fuel - ute", "Fuel and oil"},
         {"Highway Fuels", "Metro Petroleum", "Southside Service Station", "Coastal Fuel Stop"}},
        {4, "Car", "6-3200", {"F2", "F3"}, true, 8000, 150000, {},
         {"Car service", "New tyres", "Brake pads and rotors", "Battery replacement", "Wheel alignment"},
         {"Eastside Motors", "Tyre Centre Parramatta", "Bayview Auto Electrics"}},
        {1, "Car", "6-3300", {"F7"}, false, 70000, 90000, {78400, 81250},
         {"Vehicle registration", "Registration and CTP"}, {"Motor Registry", "Transport Registry"}},
        {6, "Travel", "6-4100", {"F1", "F2"}, true, 2000, 180000, {},
         {"Airfare to Melbourne", "Taxi to client meeting", "Train fares", "Accommodation - 2 nights",
          "Airport parking", "Tolls %m"},
         {"Skyline Airways", "Harbour Cabs", "Metro Rail", "Bayview Motor Inn", "Airport Parking",
          "Motorway Tolls"}},
        {6, "Meals", "6-4200", {"F5", "F6"}, true, 1500, 40000, {},
         {"Client lunch", "Staff morning tea", "Coffee with supplier", "Christmas lunch", "Working dinner"},
         {"Riverside Cafe", "The Corner Bistro", "Goldfields Hotel", "Sakura Sushi Chatswood",
          "Kookaburra Bakery"}},
        {5, "Advertising", "6-5100", {"F1"}, true, 5000, 250000, {},
         {"Newspaper advertisement", "Shop sign", "Website hosting %m", "Online ads %m", "Flyers printed",
          "Business cards"},
         {"Local Courier News", "Greenway Signs", "Pacific Web Design", "Search Ads Online"}},
        {5, "Repairs", "6-5300", {"F1", "Other"}, true, 5000, 300000, {},
         {"Plumbing repairs", "Electrical work", "Air conditioner service", "Window cleaning", "Pest control",
          "Lock replaced"},
         {}},
        {3, "Professional", "6-5500", {"F1"}, true, 20000, 350000, {},
         {"Tax return preparation", "BAS preparation", "Legal advice", "Bookkeeping %m", "Audit fee"},
         {"Hill & Co Accountants", "Lawson Legal", "Bookkeeping Plus", "Murray Tax Agents"}},
        {3, "Subscription", "6-5600", {"Other"}, true, 4000, 40000, {4990, 11000, 29900},
         {"Annual membership", "Accounting software %m", "Magazine subscription"},
         {"Trade Association", "Cloud Accounts Online", "Industry Journal"}},
        {4, "Equipment", "6-6100", {"F1", "F4"}, true, 5000, 400000, {},
         {"Laptop computer", "Office chair", "Printer", "Power tools", "Filing cabinet", "Mobile phone"},
         {"Computer Services Direct", "Wattle Hardware", "Metro Office Furniture", "Ironbark Tools"}},
        {2, "Insurance", "6-7100", {"Other"}, true, 30000, 300000, {},
         {"Public liability insurance", "Contents insurance", "Vehicle insurance", "Professional indemnity"},
         {"Ironbark Insurance", "Summit Underwriters"}},
        {5, "Bank Fees", "6-8100", {"F7"}, false, 500, 5000, {1000, 1500},
         {"Account keeping fee", "Merchant fees %m", "Dishonour fee"},
         {"Harbour Savings Bank", "Redgum Credit Union"}},
        {2, "Government", "6-8200", {"F7"}, false, 2000, 60000, {},
         {"Council rates", "Business name renewal", "Licence renewal", "Permit fee"},
         {"City Council", "Fair Trading", "Business Registry"}},
        {6, "Wages", "6-9100", {"F7"}, false, 40000, 250000, {},
         {"Wages week ending %d", "Casual wages", "Overtime"}, {}},
    };
    // clang-format on
    return kinds;
}

// EFT and Card are listed twice, so an even pick gives each of them two chances in seven.
constexpr std::array payments{"EFT", "EFT", "Card", "Card", "Cash", "Cheque", "Direct Deb"};

} // namespace

ExpenseRows::ExpenseRows(Connection& connection, SeededRandom& random)
    : LedgerRows(connection, random, ExpenseTable())
{
    // 300 company names cut to 40 characters, and 12 staff written as an initial, a space and a
    // surname.
    for (int i = 0; i < 300; ++i)
        traders_ << BookTexts::fit(texts_.company(), 40);
    for (int i = 0; i < 12; ++i)
        staff_ << texts_.firstName().left(1) + " " + texts_.surname();
}

void ExpenseRows::writeRow(int ref, const QDate& date)
{
    const ExpenseKind& kind = random_.pickWeighted(expenseKinds());
    // Kinds with their own suppliers use them. Wages, which names none, uses the staff, and
    // Purchases and Repairs fall to the traders.
    const QStringList& suppliers = !kind.suppliers.isEmpty() ? kind.suppliers
                                   : kind.cat == "Wages"     ? staff_
                                                             : traders_;
    // The same index later names the supplier and goes to typedCents.
    const int supplier = random_.below(int(suppliers.size()));

    QString description = LedgerRows::description(kind.descriptions, date);

    // F7 is also the column that the untaxed kinds and the tax-free parts book to.
    LedgerAmounts amounts("F7");
    qint64 typed = LedgerAmounts::typedCents(
        random_, {kind.minCents, kind.maxCents, kind.usualCents, 35, 100}, supplier);
    // One row in a hundred is a refund: the amount is negated and the description marked.
    const bool refund = random_.percent(1);
    if (refund) {
        typed = -typed;
        description = "Refund - " + description;
    }
    if (kind.columns.size() > 1 && random_.percent(15)) {
        // Integer division cuts toward zero and the second column takes the remainder, so the two
        // always add up to typed. At 70%, 12345 gives 8641 and 3704, and -12345 gives -8641 and
        // -3704.
        const qint64 first = typed * random_.between(50, 90) / 100;
        amounts.book(kind.columns[0], first);
        amounts.book(kind.columns[1], typed - first);
    } else {
        amounts.book(random_.pick(kind.columns), typed);
    }
    // Only taxed bills that are not refunds draw this, adding a whole-dollar amount to F7.
    if (kind.taxed && !refund && random_.percent(4))
        amounts.book("F7", random_.between(1, 40) * 100); // a tax-free part on the same bill
    amounts.allocate(kind.taxed ? LedgerAmounts::kRatePercent : 0);

    setEntry(ref, date);
    // The description is cut to 80 characters, and the invoice number is just the ref.
    row_.set("Expense", BookTexts::fit(description, 80));
    row_.set("Supplier", suppliers[supplier]);
    row_.set("Invoice", QString::number(ref));
    amounts.writeTo(row_);
    row_.set("Cat", kind.cat);
    row_.set("Code", kind.code);
    if (random_.percent(8))
        row_.set("Notes", texts_.note(random_.between(1, 4)));
    // setPayment's draws come after the amounts, notes and category, so moving it changes every
    // later row.
    setPayment(payments, date);
    // About 4% of rows are tagged y, and 2% of the others X.
    if (random_.percent(4))
        row_.set("Tag", QString("y"));
    else if (random_.percent(2))
        row_.set("Tag", QString("X"));
    row_.insert();
}
