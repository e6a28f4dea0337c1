#pragma once

#include <QDateTime>
#include <QString>

// The date-time text that the note and memo stamps append: 14/12/2026 09:05:31,
// or the date alone at exactly midnight.
class StampText {
public:
    static QString Of(const QDateTime& when);
};
