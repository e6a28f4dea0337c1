/*
 * Lists the client fields that a replica copies and builds the new row's values from a client
 * snapshot. Fields that are empty in the source are left out, and Tag and EntryDate are always
 * set.
 */
#include "records/clients/ClientReplica.h"

#include "records/clients/ClientFields.h"

namespace {

const char* const kCopied[] = {"AccountNo", "ABN",      "Cat",     "Children", "Code",   "Company", "DOB",
                               "Email",     "Fax",      "FirstName", "Grp",    "Haddress", "Hcity",  "Hphone",
                               "Hstate",    "Hsuburb",  "Hzip",    "ID",       "Mobile", "Notes",   "Surname",
                               "Spouse",    "Service",  "Title",   "Waddress", "Web",    "Wcity",   "Wphone",
                               "Wstate",    "Wsuburb",  "Wzip"};

} // namespace

QVariantMap ClientReplica::Values(const ClientFields& source, const QDate& today)
{
    QVariantMap values;
    for (const char* field : kCopied)
        if (!source.isEmpty(field))
            values[field] = source.value(field);
    values["Tag"] = QStringLiteral("X");
    // Example: with today as day 10, a source dated day 10 gives day 11, while one dated day 9, or
    // one with no date, gives day 10.
    values["EntryDate"] = source.date("EntryDate") == today ? today.addDays(1) : today;
    return values;
}
