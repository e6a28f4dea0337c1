/*
 * Builds the diary lines that sum up a client: a stamped first line with the number, names and
 * contact fields, and a second line only when Service holds text.
 */
#include "records/clients/ClientDiaryLines.h"

#include "common/DateTimeText.h"
#include "records/clients/ClientFields.h"
#include "records/pagekit/StampText.h"

namespace {

// Unlike the contact card's Part, no line break follows, so the pieces run on one line; an empty
// field drops its prefix too.
QString Part(const ClientFields& c, const char* prefix, const char* field)
{
    return c.isEmpty(field) ? QString() : prefix + c.text(field);
}

} // namespace

QStringList ClientDiaryLines::Of(const ClientFields& c, const QDateTime& now)
{
    QStringList lines;
    lines << StampText::Of(now) + "  Client InvNo : " + c.text("Ref") + "  " + c.text("FirstName") + ' ' +
                 c.text("Surname") + Part(c, "  Hph: ", "Hphone") + Part(c, "  Cell: ", "Mobile") +
                 Part(c, "  Email: ", "Email") + Part(c, " of ", "Company") + Part(c, "  Wph: ", "Wphone") +
                 Part(c, "  Web: ", "Web");
    if (!c.isEmpty("Service")) {
        // The paid part carries the tax, as the summary always has.
        const QString on =
            c.isEmpty("PaidDate") ? QString() : " on " + FormatDateTime("dd/mm/yyyy", c.date("PaidDate"));
        lines << "Service Rendered: " + c.text("Service") + Part(c, "  Paid $", "Tax") + on +
                     Part(c, " by ", "PaidWay");
    }
    return lines;
}
