#pragma once

#include <QDate>
#include <QString>

class Dataset;

// The walks of the Clients page over the rows the client query holds, each
// row held at the start visited once in the order shown, in one transaction
// (RowWalk). A row is written only when its value changes.
class ClientWalks {
public:
    // Tag "y" on the accounts owed and not paid, none on every other row.
    static void TagUnpaid(Dataset& names);
    // Tag "y" on the accounts with a PaidDate, none on every other row.
    static void TagPaid(Dataset& names);
    // Of each run of neighbouring rows with the same company and names, the
    // first keeps its tag and the others lose theirs.
    static void UntagRepeatedNames(Dataset& names);
    enum class Birthdays { ThisMonth, WithinMonth };
    static void TagBirthdays(Dataset& names, Birthdays rule, const QDate& today);
    // Hours, Tax, TaxExempt, N2 and N3 holding 0 become empty.
    static void BlankZeros(Dataset& names);
    // Every row with a file folder + Ref + ".JPG" takes the file's bytes as
    // its picture and the tag "y"; the others are left as they are.
    static void ImportPictures(Dataset& names, const QString& folder);
};
