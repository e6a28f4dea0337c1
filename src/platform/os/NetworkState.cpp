/*
 * Decides whether the machine is on a network by reading the kernel's IPv4 and IPv6 route tables
 * as text and, when askInterfaces is set, walking the interface list. HasNetworkRoute tries the
 * IPv4 table, then the IPv6 table, then the interfaces, and stops at the first that says yes. The
 * table parsers are static and take the text itself, so they work on any content handed to them.
 */
#include "platform/os/NetworkState.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <QFile>
#include <QList>
#include <utility>

namespace {

// Route flags of the kernel's tables.
constexpr quint32 RouteUp = 0x0001;
// A reject route counts as no way out, even when it is up.
constexpr quint32 RouteReject = 0x0200;

// A missing or unreadable file gives an empty array, which both parsers read as a table with no
// routes.
QByteArray ReadAll(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

QList<QByteArray> Fields(const QByteArray& line)
{
    return line.simplified().split(' ');
}

bool IsRoutable(const sockaddr* address)
{
    if (address->sa_family == AF_INET) {
        const quint32 ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
        return (ip >> 16) != 0xA9FE; // 169.254/16 is link-local: no way out
    }
    if (address->sa_family == AF_INET6) {
        const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        return !IN6_IS_ADDR_LINKLOCAL(&ip) && !IN6_IS_ADDR_LOOPBACK(&ip);
    }
    return false;
}

} // namespace

NetworkState::NetworkState() : NetworkState("/proc/net/route", "/proc/net/ipv6_route", true) {}

NetworkState::NetworkState(QString ipv4RouteFile, QString ipv6RouteFile, bool askInterfaces)
    : ipv4RouteFile_(std::move(ipv4RouteFile)), ipv6RouteFile_(std::move(ipv6RouteFile)),
      askInterfaces_(askInterfaces)
{
}

bool NetworkState::HasNetworkRoute() const
{
    return HasIpv4DefaultRoute(ReadAll(ipv4RouteFile_)) || HasIpv6DefaultRoute(ReadAll(ipv6RouteFile_)) ||
           (askInterfaces_ && HasUpInterfaceWithAddress());
}

bool NetworkState::HasIpv4DefaultRoute(const QByteArray& routeTable)
{
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the first line is the heading.
    const QList<QByteArray> lines = routeTable.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = Fields(lines[i]);
        if (f.size() < 8 || f[0] == "lo")
            continue;
        bool ok = false;
        const quint32 flags = f[3].toUInt(&ok, 16);
        if (ok && f[1] == "00000000" && f[7] == "00000000" && (flags & RouteUp) && !(flags & RouteReject))
            return true;
    }
    return false;
}

bool NetworkState::HasIpv6DefaultRoute(const QByteArray& routeTable)
{
    // dest prefix src prefix next-hop metric refcnt use flags device; no heading.
    static const QByteArray anyAddress(32, '0');
    for (const QByteArray& line : routeTable.split('\n')) {
        const QList<QByteArray> f = Fields(line);
        if (f.size() < 10 || f[9] == "lo")
            continue;
        bool ok = false;
        const quint32 flags = f[8].toUInt(&ok, 16);
        // The default route is destination :: with prefix length 00, which the table writes as 32
        // hex zeros.
        if (ok && f[0] == anyAddress && f[1] == "00" && (flags & RouteUp) && !(flags & RouteReject))
            return true;
    }
    return false;
}

bool NetworkState::HasUpInterfaceWithAddress()
{
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return false;
    bool found = false;
    // Stops at the first interface that is up and running, not loopback, and has a routable
    // address. The list is freed either way.
    for (const ifaddrs* i = list; i && !found; i = i->ifa_next) {
        const bool up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
        found = up && !(i->ifa_flags & IFF_LOOPBACK) && i->ifa_addr && IsRoutable(i->ifa_addr);
    }
    ::freeifaddrs(list);
    return found;
}
