/*
 * Builds a client's contact text by walking the part table in order and asking the caller's
 * callback for each column's value. A non-empty value is written as its label, the value and its
 * trailing separator, so the separators belong to the field before them.
 */
#include "records/clients/ContactBlock.h"

namespace {

const char* const kBreak = "\r\n";

struct Part {
    const char* field;
    const char* label;
    const char* after;
};

// In the order they are written.
const Part kParts[] = {
    {"FirstName", "", " "},
    {"Surname", "", "  "},
    {"Company", "of  ", kBreak},
    {"Hphone", "Hphone : ", "  "},
    {"Wphone", "Wphone : ", "  "},
    {"Mobile", "Mobile : ", "  "},
    {"Email", "Email : ", kBreak},
    {"Haddress", "Home Address :- ", "  "},
    {"Hsuburb", "", "  "},
    {"Hcity", "", "  "},
    {"Hstate", "", "  "},
    {"Hzip", "", kBreak},
    {"Waddress", "Work Address :- ", "  "},
    {"Wsuburb", "", "  "},
    {"Wcity", "", "  "},
    {"Wstate", "", "  "},
    {"Wzip", "", kBreak},
};

} // namespace

QString ContactBlock::Text(const QString& dateTime, const FieldText& field, const QString& notes)
{
    // The date-time and its two blanks always lead, even when every field is empty.
    QString text = dateTime + QStringLiteral("  ");
    for (const Part& part : kParts) {
        const QString value = field(QString::fromLatin1(part.field));
        if (!value.isEmpty())
            text += QString::fromLatin1(part.label) + value + QString::fromLatin1(part.after);
    }
    // With every field empty the result is the date-time, two blanks, the notes and two CR LF
    // breaks.
    return text + notes + QString::fromLatin1(kBreak) + QString::fromLatin1(kBreak);
}
