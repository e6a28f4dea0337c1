#pragma once

#include <QByteArray>
#include <QString>

#include "common/ConnectionChecker.h"

// The operating system's view of whether the machine is on a network: a
// default route (IPv4 or IPv6), or else an interface that is up, not the
// loopback, and has a routable address.
class NetworkState : public ConnectionChecker {
public:
    NetworkState();
    NetworkState(QString ipv4RouteFile, QString ipv6RouteFile, bool askInterfaces);

    bool HasNetworkRoute() const override;

    // The route tables as the kernel writes them (/proc/net/route, /proc/net/ipv6_route).
    static bool HasIpv4DefaultRoute(const QByteArray& routeTable);
    static bool HasIpv6DefaultRoute(const QByteArray& routeTable);
    static bool HasUpInterfaceWithAddress();

private:
    QString ipv4RouteFile_;
    QString ipv6RouteFile_;
    bool askInterfaces_;
};
