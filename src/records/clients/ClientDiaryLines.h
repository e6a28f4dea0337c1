#pragma once

#include <QDateTime>
#include <QStringList>

class ClientFields;

// The summary of a client that the diary note receives: the stamp, number,
// names and ways to reach the client, and a second line for the service
// rendered and its payment when a service is recorded.
class ClientDiaryLines {
public:
    static QStringList Of(const ClientFields& client, const QDateTime& now);
};
