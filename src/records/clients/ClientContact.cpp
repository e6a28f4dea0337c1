/*
 * Builds the texts that the Clients page's contact tools hand on: an age caption, web and mail
 * addresses limited to their own schemes, and the contact card in two layouts. Both card layouts
 * come from one CardParts set built by PartsOf, so the dialog and the clipboard always agree field
 * for field.
 */
#include "records/clients/ClientContact.h"

#include "common/NumberText.h"
#include "records/clients/ClientFields.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A field's text wrapped in its prefix and a trailer, which is CR LF unless one is given. An empty
// field gives nothing at all, prefix and trailer included, so absent fields leave no blank lines.
QString Part(const ClientFields& c, const char* prefix, const char* field, const QString& after = kCrLf)
{
    return c.isEmpty(field) ? QString() : prefix + c.text(field) + after;
}

// Joins the street and the place parts on one line with no line break. The caption travels with
// the street.
QString AddressLine(const ClientFields& c, const char* caption, const char* street, const char* suburb,
                    const char* city, const char* state, const char* zip)
{
    QString line = Part(c, caption, street, QString());
    line += Part(c, ", ", suburb, QString());
    line += Part(c, ", ", city, QString());
    line += Part(c, " ", state, QString());
    line += Part(c, " ", zip, QString());
    return line;
}

struct CardParts {
    QString name, company, phones, online, work, home;
};

CardParts PartsOf(const ClientFields& c)
{
    CardParts p;
    p.name = c.text("FirstName") + ' ' + c.text("Surname") + kCrLf;
    p.company = Part(c, "", "Company", kCrLf + kCrLf);
    p.phones = Part(c, "Work :", "Wphone") + Part(c, "Fax : ", "Fax") + Part(c, "Home : ", "Hphone") +
               Part(c, "Cell : ", "Mobile");
    p.online = Part(c, "Email : ", "Email") + Part(c, "Web : ", "Web");
    p.work = AddressLine(c, "Work Address : ", "Waddress", "Wsuburb", "Wcity", "Wstate", "Wzip");
    p.home = AddressLine(c, "Home Address : ", "Haddress", "Hsuburb", "Hcity", "Hstate", "Hzip");
    return p;
}

} // namespace

QString ClientContact::AgeText(const QDate& dob, const QDate& today)
{
    // Example: 15,450 days over 365 is 42.33, which is shown with one decimal as "42.3 Yrs".
    const double years = double(dob.daysTo(today)) / 365.0;
    return FloatToStrF(years, FloatFormat::Fixed, 4, 1) + " Yrs";
}

QString ClientContact::WebAddress(const QString& web)
{
    const QString address = web.trimmed();
    if (address.isEmpty())
        return {};
    for (const char* scheme : {"http://", "https://"})
        if (address.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return address;
    return "http://" + address;
}

QString ClientContact::MailAddress(const QString& email)
{
    if (email.isEmpty())
        return {};
    QString encoded;
    for (const QChar ch : email) {
        // Each such character becomes % and two hex digits of its code: a space gives %20 and ?
        // gives %3F, so "a b?c" turns into "mailto:a%20b%3Fc".
        if (ch == '?' || ch == '&' || ch == '#' || ch == '%' || ch.unicode() <= 0x20)
            encoded += QString::asprintf("%%%02X", ch.unicode());
        else
            encoded += ch;
    }
    return "mailto:" + encoded;
}

QString ClientContact::CardShown(const ClientFields& client)
{
    const CardParts p = PartsOf(client);
    return "Added to Clipboard : - " + kCrLf + kCrLf + p.name + p.company + p.phones + kCrLf + p.online + kCrLf +
           p.work + kCrLf + p.home;
}

QString ClientContact::CardCopied(const ClientFields& client)
{
    const CardParts p = PartsOf(client);
    return p.name + p.company + kCrLf + p.phones + kCrLf + p.online + kCrLf + p.work + kCrLf + p.home;
}
