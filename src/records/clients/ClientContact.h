#pragma once

#include <QDate>
#include <QString>

class ClientFields;

// What the contact tools of the Clients page hand on: the age caption, the
// addresses given to the desktop and the contact card.
class ClientContact {
public:
    // Days since the birth over 365, one decimal, then " Yrs" ("42.3 Yrs").
    static QString AgeText(const QDate& dob, const QDate& today);

    // The web address opened for a stored Web: always http or https, so a
    // stored text can never open a local file or another handler. Empty for
    // an empty Web.
    static QString WebAddress(const QString& web);
    // "mailto:" and the address, with the characters that would start or
    // separate mail fields encoded, so a stored address cannot add copies,
    // a body or attachments. Empty for an empty Email.
    static QString MailAddress(const QString& email);

    // The card as the information box shows it, and as the clipboard gets
    // it (one line break more after the company). CR LF line breaks.
    static QString CardShown(const ClientFields& client);
    static QString CardCopied(const ClientFields& client);
};
