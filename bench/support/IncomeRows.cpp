/*
 * Writes income rows from a weighted table of kinds of takings. A row picks a kind, then a payer
 * from the kind's own list or the customer list, and draws a typed amount. It books that amount to
 * the kind's one column, allocates tax, and writes the row with payment fields from LedgerRows.
 * The constructor builds the 400 customers first, drawing before any row.
 */
#include "support/IncomeRows.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/RecordSchema.h"
#include "support/LedgerAmounts.h"
#include "support/SeededRandom.h"

namespace {

// One kind of takings; its descriptions may hold the placeholders that
// LedgerRows::description fills in.
struct IncomeKind {
    int weight;
    QString cat;
    QString code;
    // Every kind books to this single column, and none splits the way expenses may.
    QString column;
    bool taxed;
    int minCents;
    int maxCents;
    std::vector<int> usualCents;
    QStringList descriptions;
    QStringList payers; // empty: the customers
};

const std::vector<IncomeKind>& incomeKinds()
{
    // clang-format off
    static const std::vector<IncomeKind> kinds{
        {45, "Sales", "4-1000", "Sales", true, 2000, 500000, {},
         {"Sales", "Cash sales", "Card sales %m", "Online orders", "Counter sales"}, {}},
        {25, "Fees", "4-2000", "F1", true, 15000, 800000, {},
         {"Consulting fees", "Service fee", "Job %n", "Call-out fee", "Project stage payment"}, {}},
        {8, "Interest", "4-3000", "Interest", false, 50, 20000, {},
         {"Interest %m", "Term deposit interest"}, {"Harbour Savings Bank", "Redgum Credit Union"}},
        {6, "Commission", "4-4000", "F2", true, 5000, 200000, {},
         {"Sales commission", "Referral commission %m"}, {}},
        {4, "Rent", "4-5000", "F3", true, 100000, 200000, {150000, 172500},
         {"Rent received %m", "Unit rent %m"}, {"Westgate Realty", "Parkside Commercial Leasing"}},
        {4, "Hire", "4-7000", "F4", true, 5000, 90000, {},
         {"Equipment hire", "Trailer hire", "Room hire"}, {}},
        {3, "Grant", "4-6000", "F5", false, 50000, 1000000, {},
         {"Government grant", "Fuel tax credit", "Insurance claim", "Small business rebate"},
         {"Business Grants Office", "Tax Office", "Ironbark Insurance"}},
        {5, "Other", "4-9000", "F1", true, 1000, 100000, {},
         {"Sundry income", "Scrap metal sold", "Sponsorship"}, {}},
    };
    // clang-format on
    return kinds;
}

constexpr std::array payments{"EFT", "EFT", "EFT", "Card", "Cash", "Cheque", "Direct Dep"};

} // namespace

IncomeRows::IncomeRows(Connection& connection, SeededRandom& random)
    : LedgerRows(connection, random, IncomeTable())
{
    // Three in five customers are companies with a business number; the rest are a title, an
    // initial and a surname. All are cut to 30 characters.
    for (int i = 0; i < 400; ++i) {
        if (random_.percent(60)) {
            customers_ << BookTexts::fit(texts_.company(), 30);
            customerNumbers_ << texts_.businessNumber();
        } else {
            customers_ << BookTexts::fit(
                texts_.title() + " " + texts_.firstName().left(1) + " " + texts_.surname(), 30);
            // An empty number keeps customerNumbers_ index-aligned with customers_.
            customerNumbers_ << QString();
        }
    }
}

void IncomeRows::writeRow(int ref, const QDate& date)
{
    const IncomeKind& kind = random_.pickWeighted(incomeKinds());
    QString payer;
    QString payerNumber;
    // The index drawn from whichever list is used goes to typedCents, and it stays set when the
    // payer turns into Cash sales.
    int payerIndex = 0;
    if (kind.payers.isEmpty()) {
        payerIndex = random_.below(int(customers_.size()));
        payer = customers_[payerIndex];
        payerNumber = customerNumbers_[payerIndex];
    } else {
        payerIndex = random_.below(int(kind.payers.size()));
        payer = kind.payers[payerIndex];
    }
    // Two in five sales become Cash sales with no business number.
    if (kind.cat == "Sales" && random_.percent(40)) {
        payer = "Cash sales";
        payerNumber.clear();
    }

    QString description = LedgerRows::description(kind.descriptions, date);

    LedgerAmounts amounts("F5");
    qint64 typed = LedgerAmounts::typedCents(random_, {kind.minCents, kind.maxCents, kind.usualCents, 40, 1},
                                             payerIndex);
    // A reversed single cent rounds to a zero summary, which the summary
    // check calls unbalanced: such interest is left as it came.
    if (random_.percent(1) && typed > 1) {
        // percent(1) is drawn on every row before typed is tested, so the sequence of draws never
        // depends on the amount.
        typed = -typed;
        description = "Reversal - " + description;
    }
    amounts.book(kind.column, typed);
    amounts.allocate(kind.taxed ? LedgerAmounts::kRatePercent : 0);

    setEntry(ref, date);
    // Descriptions are cut to 30 characters here, against 80 for expenses.
    row_.set("Incom", BookTexts::fit(description, 30));
    row_.set("Sourc", payer);
    if (!payerNumber.isEmpty())
        row_.set("ABN", payerNumber);
    amounts.writeTo(row_);
    row_.set("Cat", kind.cat);
    row_.set("Code", kind.code);
    if (random_.percent(6))
        row_.set("Notes", texts_.note(random_.between(1, 3)));
    // Order details go only to customer payers that are not cash sales, with an order date 1 to 30
    // days before the row's date.
    if (kind.payers.isEmpty() && payer != "Cash sales" && random_.percent(35)) {
        row_.set("OrderDate", date.addDays(-random_.between(1, 30)));
        // Six digits with leading zeros: 4217 gives PO-004217.
        row_.set("OrderNo", QString("PO-%1").arg(random_.below(1000000), 6, 10, QLatin1Char('0')));
    }
    setPayment(payments, date);
    // About 4% of rows are tagged y. Of the rest, 2% are tagged, one in five of those Xy rather
    // than X.
    if (random_.percent(4))
        row_.set("Tag", QString("y"));
    else if (random_.percent(2))
        row_.set("Tag", QString(random_.percent(20) ? "Xy" : "X"));
    row_.insert();
}
