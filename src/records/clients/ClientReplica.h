#pragma once

#include <QDate>
#include <QVariantMap>

class ClientFields;

// The copy "Replicate" makes of a client for the next piece of work: the
// particulars and notes, marked "X" and dated today (tomorrow when the
// source is dated today), without the billing line, the user fields or the
// number. The picture is copied by the caller.
class ClientReplica {
public:
    // Field name to value for the new row.
    static QVariantMap Values(const ClientFields& source, const QDate& today);
};
