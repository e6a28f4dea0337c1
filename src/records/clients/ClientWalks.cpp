/*
 * Carries out the Clients page's walks over query Names through RowWalk, deciding each row by
 * ClientTagRules or by a fixed rule. SetTag writes the tag only when it would change, so a client
 * whose tag already fits is never put in edit.
 */
#include "records/clients/ClientWalks.h"

#include <QFile>

#include "platform/data/Dataset.h"
#include "platform/data/RowWalk.h"
#include "records/clients/ClientTagRules.h"

namespace {

const QString kTag = QStringLiteral("Tag");
const QString kTagged = QStringLiteral("y");

void SetTag(Dataset& row, bool tagged)
{
    Field tag = row.FieldByName(kTag);
    // A row that is already "y" and is to be tagged, or already null and is to be cleared, is left
    // alone; any other text in Tag is overwritten.
    if ((tag.AsString() == kTagged && tagged) || (tag.IsNull() && !tagged))
        return;
    row.Edit();
    if (tagged)
        tag.setAsString(kTagged);
    else
        tag.Clear();
    row.Post();
}

} // namespace

void ClientWalks::TagUnpaid(Dataset& names)
{
    RowWalk::Run(names, [](Dataset& row) {
        SetTag(row, ClientTagRules::Unpaid(row.FieldByName("Tax").AsFloat(), row.FieldByName("TaxExempt").AsFloat(),
                                           row.FieldByName("PaidDate").IsNull()));
    });
}

void ClientWalks::TagPaid(Dataset& names)
{
    RowWalk::Run(names,
                 [](Dataset& row) { SetTag(row, ClientTagRules::Paid(row.FieldByName("PaidDate").IsNull())); });
}

void ClientWalks::UntagRepeatedNames(Dataset& names)
{
    RepeatedKeys keys;
    RowWalk::Run(names, [&keys](Dataset& row) {
        // Letter case and spaces count. Only neighbours in the present order are compared, so
        // equal names that are apart in the sort are not taken as repeats.
        const QString key =
            ClientTagRules::NamesKey(row.FieldByName("Company").AsString(), row.FieldByName("FirstName").AsString(),
                                     row.FieldByName("Surname").AsString());
        if (keys.repeats(key))
            SetTag(row, false);
    });
}

void ClientWalks::TagBirthdays(Dataset& names, Birthdays rule, const QDate& today)
{
    // The rule is chosen once; both functions share one signature, so one walk serves both.
    auto tagged = rule == Birthdays::ThisMonth ? &ClientTagRules::BirthdayThisMonth
                                               : &ClientTagRules::BirthdayWithinMonth;
    // An invalid DOB date is never tagged, because both rules return false for it.
    RowWalk::Run(names, [&](Dataset& row) { SetTag(row, tagged(row.FieldByName("DOB").AsDate(), today)); });
}

void ClientWalks::BlankZeros(Dataset& names)
{
    RowWalk::Run(names, [](Dataset& row) {
        for (const char* name : {"Hours", "Tax", "TaxExempt", "N2", "N3"}) {
            Field field = row.FieldByName(name);
            // Null fields and non-zero values are skipped. Edit may run several times on one row,
            // but the row is posted once, and only when some field was cleared.
            if (field.IsNull() || field.AsFloat() != 0)
                continue;
            row.Edit();
            field.Clear();
        }
        if (row.state() == DatasetState::Edit)
            row.Post();
    });
}

void ClientWalks::ImportPictures(Dataset& names, const QString& folder)
{
    RowWalk::Run(names, [&folder](Dataset& row) {
        // The folder is joined as plain text, so it needs its trailing separator: folder "pics/"
        // and Ref 12 look for "pics/12.JPG".
        QFile file(folder + row.FieldByName("Ref").AsString() + ".JPG");
        // A missing or unreadable file leaves the row untouched and untagged.
        if (!file.exists() || !file.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = file.readAll();
        row.Edit();
        row.FieldByName("Pix").setValue(bytes);
        // The tag lets the page filter on the clients that took a picture.
        row.FieldByName(kTag).setAsString(kTagged);
        row.Post();
    });
}
