#pragma once

#include <QString>
#include <functional>

// The contact text that the Clients page copies with a client's notes: the
// date-time and name line (with the company), the phones and e-mail address,
// the home address, the work address, then the notes and two line breaks,
// all with CR LF breaks. A field left empty leaves out its label, its blanks
// and its line break with it, so a client without a company continues the
// phone numbers on the name line.
class ContactBlock {
public:
    // The text of a client field by its column name.
    using FieldText = std::function<QString(const QString& field)>;

    static QString Text(const QString& dateTime, const FieldText& field, const QString& notes);
};
