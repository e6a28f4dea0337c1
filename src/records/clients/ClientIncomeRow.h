#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

class ClientFields;
struct ProgramSettings;

// The income row that a client's billing line becomes ("Send"): who paid,
// when and how, the amounts of a paid account, and the classification the
// settings give client income. Ref, Year and Period are left to the posting
// and the period stamp.
class ClientIncomeRow {
public:
    struct Row {
        // Income field name to value; fields not named stay empty.
        QVariantMap values;
        // The client has no PaidDate: the row carries no amounts and the
        // user is warned.
        bool unpaid = false;
    };
    static Row From(const ClientFields& client, const ProgramSettings& settings, const QDate& today);

    static const QString UnpaidWarning;
};
