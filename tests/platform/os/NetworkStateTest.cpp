/*
 * Tests NetworkState, which decides from the kernel's IPv4 and IPv6 routing tables whether a
 * default route exists. The static parsers take the table text directly. An instance is built from
 * two file paths and a flag, and HasNetworkRoute is true when either file holds an accepted
 * default route. The rows follow the kernel's text layouts: tab-separated with a heading row for
 * IPv4, and space-separated with no heading for IPv6.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/os/NetworkState.h"

namespace {

const QByteArray V4Heading =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
const QByteArray V4Default = "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
const QByteArray V4Local = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
// Identical to V4Default except in the Flags column, so a default destination alone is not enough;
// the flags decide.
const QByteArray V4DownDefault = "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";

const QByteArray V6Default =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "fd000000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n";
const QByteArray V6Local = "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 "
                           "00000000000000000000000000000000 00000100 00000002 00000000 00000001     eth0\n";
// The kernel's "unreachable" default on the loopback when there is no route out.
const QByteArray V6Unreachable =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";

} // namespace

TEST(NetworkState, FindsADefaultRouteInTheKernelsTables)
{
    EXPECT_TRUE(NetworkState::HasIpv4DefaultRoute(V4Heading + V4Local + V4Default));
    EXPECT_FALSE(NetworkState::HasIpv4DefaultRoute(V4Heading + V4Local));
    EXPECT_FALSE(NetworkState::HasIpv4DefaultRoute(V4Heading + V4DownDefault));
    // A heading with no rows, or no text at all, means there is no route.
    EXPECT_FALSE(NetworkState::HasIpv4DefaultRoute(V4Heading));
    EXPECT_FALSE(NetworkState::HasIpv4DefaultRoute(""));

    EXPECT_TRUE(NetworkState::HasIpv6DefaultRoute(V6Local + V6Default));
    // A default destination in the IPv6 table is rejected when the row looks like V6Unreachable,
    // which differs from V6Default in next hop, metric, flags and device.
    EXPECT_FALSE(NetworkState::HasIpv6DefaultRoute(V6Local + V6Unreachable));
    EXPECT_FALSE(NetworkState::HasIpv6DefaultRoute(""));
}

TEST(NetworkState, EitherTableGivesARoute)
{
    QTemporaryDir dir;
    auto write = [&](const QString& name, const QByteArray& text) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return f.fileName();
    };
    const QString v4None = write("v4none", V4Heading + V4Local);
    const QString v4Default = write("v4", V4Heading + V4Default);
    const QString v6None = write("v6none", V6Unreachable);
    const QString v6Default = write("v6", V6Default);

    EXPECT_FALSE(NetworkState(v4None, v6None, false).HasNetworkRoute());
    // Missing files read as no route rather than as an error.
    EXPECT_FALSE(NetworkState(dir.filePath("gone"), dir.filePath("gone"), false).HasNetworkRoute());
    EXPECT_TRUE(NetworkState(v4Default, v6None, false).HasNetworkRoute());
    EXPECT_TRUE(NetworkState(v4None, v6Default, false).HasNetworkRoute());
}
