/*
 * Carries out a ledger page's allocation buttons on the current row of its data set. Split, Add,
 * Copy and WithHeld convert the rate where they use one and then call Prepare, which posts the row
 * and stops on an all-zero row. Each then reads the amount fields again, writes Tax and Bank in a
 * second edit and posts. The column lists all come from AmountColumns, so TaxedColumns and
 * TaxFreeColumn stay in step with the ledger.
 */
#include "records/ledgers/TaxAllocation.h"

#include <stdexcept>

#include "common/AppError.h"
#include "common/Dialogs.h"
#include "common/Money.h"
#include "common/NumberText.h"
#include "platform/data/Dataset.h"

TaxAllocation::TaxAllocation(Dataset& rows, Ledger ledger, Dialogs& dialogs, bool cursorInDateColumn,
                             const QDate& today)
    : rows_(rows), ledger_(ledger), dialogs_(dialogs), cursorInDateColumn_(cursorInDateColumn), today_(today)
{
}

QStringList TaxAllocation::AmountColumns(Ledger ledger)
{
    if (ledger == Ledger::Expense)
        return {"Office", "Other", "Phone", "F1", "F2", "F3", "F4", "F5", "F6", "F7"};
    return {"Interest", "Sales", "F1", "F2", "F3", "F4", "F5"};
}

QString TaxAllocation::AskRate(Dialogs& dialogs, const QString& currentRate)
{
    return dialogs.InputBox("Set GST Rate", "Enter Rate", currentRate);
}

double TaxAllocation::Rate(const QString& rateText)
{
    return StrToFloat(rateText);
}

QStringList TaxAllocation::TaxedColumns() const
{
    QStringList columns = AmountColumns(ledger_);
    // Drops the tax-free column, which AmountColumns lists last: this leaves nine taxed expense
    // columns and six taxed income columns.
    columns.removeLast();
    return columns;
}

QString TaxAllocation::TaxFreeColumn() const
{
    return AmountColumns(ledger_).last();
}

double TaxAllocation::Amount(const QString& column) const
{
    return rows_.FieldByName(column).AsFloat();
}

double TaxAllocation::AmountSum() const
{
    double sum = 0;
    // Includes the tax-free column; callers subtract it where only the taxed base is wanted.
    for (const QString& column : AmountColumns(ledger_))
        sum += Amount(column);
    return sum;
}

void TaxAllocation::CheckDivisor(double divisor) const
{
    // Checked before the first field is written, so a rate that cannot be
    // used leaves the row as it was instead of half converted.
    if (divisor == 0)
        throw AppError("Floating point division by zero");
}

bool TaxAllocation::Prepare()
{
    if (!rows_.active())
        rows_.open();
    rows_.Edit();
    // A cell still being typed into counts: its text goes into its field before anything reads the row.
    rows_.UpdateRecord();
    Field date = rows_.FieldByName("Date");
    // Day 1 of the date serial is 31/12/1899; an empty date reads as 0.
    if (cursorInDateColumn_ && (date.IsNull() || date.AsDate() < QDate(1899, 12, 31)))
        date.setAsDate(today_);
    rows_.Post();
    // The row was already posted above even when it turns out to hold nothing, so a date filled in
    // stays.
    if (AmountSum() == 0) {
        dialogs_.MessageDlg(ledger_ == Ledger::Expense ? "Allocate Expense" : "Allocate Income",
                            MsgType::Information, mbOK);
        return false;
    }
    return true;
}

void TaxAllocation::Split(const QString& rateText)
{
    const double rate = Rate(rateText);
    if (!Prepare())
        return;
    // Taken before the columns are converted, so base is the tax-inclusive taxed sum. With rate 10
    // and Office 110, Office becomes 100, Tax is 10*110/110 = 10 and Bank is 100 + 10 = 110.
    const double base = AmountSum() - Amount(TaxFreeColumn());
    // Only a nonzero column divides, so a rate of -100 fails only when the row has such a column.
    for (const QString& column : TaxedColumns())
        if (Amount(column) != 0)
            CheckDivisor(rate + 100);
    rows_.Edit();
    for (const QString& column : TaxedColumns()) {
        const double v = Amount(column);
        if (v != 0)
            rows_.FieldByName(column).setAsString(MoneyText(RoundCents(v * 100 / (rate + 100))));
    }
    Field tax = rows_.FieldByName("Tax");
    if (base == 0)
        tax.setAsFloat(0);
    else
        tax.setAsString(MoneyText(RoundCents(rate * base / (rate + 100))));
    // AmountSum now reads the converted columns plus the unchanged tax-free one.
    rows_.FieldByName("Bank").setAsFloat(AmountSum() + tax.AsFloat());
    rows_.Post();
}

void TaxAllocation::Add(const QString& rateText)
{
    const double rate = Rate(rateText);
    if (!Prepare())
        return;
    // With rate 10, Office 100 and F7 20, base is 100, Tax 10 and Bank 120 + 10 = 130.
    const double base = AmountSum() - Amount(TaxFreeColumn());
    rows_.Edit();
    Field tax = rows_.FieldByName("Tax");
    if (base == 0)
        tax.setAsFloat(0);
    else
        tax.setAsString(MoneyText(rate * base / 100));
    rows_.FieldByName("Bank").setAsFloat(AmountSum() + tax.AsFloat());
    rows_.Post();
}

void TaxAllocation::Copy()
{
    if (!Prepare())
        return;
    rows_.Edit();
    Field tax = rows_.FieldByName("Tax");
    // A Tax cleared here is null; an income row keeps whatever Tax it holds, and Bank adds it.
    if (ledger_ == Ledger::Expense)
        tax.Clear();
    rows_.FieldByName("Bank").setAsFloat(AmountSum() + tax.AsFloat());
    rows_.Post();
}

void TaxAllocation::WithHeld(const QString& rateText)
{
    if (ledger_ != Ledger::Income)
        throw std::logic_error("With-Held allocates income rows only");
    const double rate = Rate(rateText);
    if (!Prepare())
        return;
    // The tax-free column is added untaxed rather than replacing the sum, so
    // the row still balances: amounts + Tax = Bank.
    double net = 0;
    double gross = 0;
    for (const QString& column : TaxedColumns()) {
        const double v = Amount(column);
        net += v;
        if (v != 0) {
            CheckDivisor(100 - rate);
            // Each column is rounded to cents before it is added, so gross is the sum of the
            // values shown. With rate 20 and Interest 80, gross is 100, Tax 20 and Bank 100 plus
            // the tax-free amount.
            gross += RoundCents(v * 100 / (100 - rate));
        }
    }
    const double taxFree = Amount(TaxFreeColumn());
    rows_.Edit();
    rows_.FieldByName("Tax").setAsString(MoneyText(gross - net));
    rows_.FieldByName("Bank").setAsString(MoneyText(gross + taxFree));
    rows_.Post();
}
