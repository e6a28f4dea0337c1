/*
 * Runs HttpGet against a local HTTP server; HttpGet hands the response body to a sink callback
 * block by block and returns an HttpGetResult. The tests check block sizes, the User-Agent sent,
 * redirects, many failure cases, and a sink that stops the transfer. Every failure is expected to
 * leave result.ok false with a non-empty error text.
 */
#include <gtest/gtest.h>

#include <QList>

#include "LocalHttpServer.h"
#include "platform/os/HttpGet.h"

namespace {

// Produces bytes that differ from position to position, so a dropped, repeated or reordered block
// changes the compared body.
QByteArray Pattern(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

struct Collected {
    HttpGetResult result;
    QList<qsizetype> blockSizes;
    QByteArray body;
};

// Records every block's size and the joined body, and always accepts. The default limit, 1 << 20,
// is 1,048,576 bytes.
Collected Fetch(const QString& url, qint64 maxBytes = 1 << 20)
{
    Collected c;
    c.result = HttpGet(url, maxBytes, [&c](QByteArrayView block) {
        c.blockSizes.append(block.size());
        c.body.append(block);
        return true;
    });
    return c;
}

class HttpGetTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("no_proxy", "127.0.0.1"); }
    LocalHttpServer server;
};

TEST_F(HttpGetTest, HandsTheBodyOverInWholeBlocksAndNamesTheAddressAsAgent)
{
    const QByteArray body = Pattern(2500);
    server.serve("/FTP/Glancet.exe", {200, body, std::nullopt, {}});
    const QString url = server.baseUrl() + "FTP/Glancet.exe";

    const Collected c = Fetch(url);

    ASSERT_TRUE(c.result.ok) << c.result.error.toStdString();
    EXPECT_EQ(c.result.status, 200);
    // A 2500-byte body arrives as 1024 + 1024 + 452.
    EXPECT_EQ(c.blockSizes, (QList<qsizetype>{1024, 1024, 452}));
    EXPECT_EQ(c.body, body);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].method, "GET");
    // The User-Agent sent is the requested address itself.
    EXPECT_EQ(server.requests()[0].userAgent, url.toUtf8());
}

TEST_F(HttpGetTest, AnEmptyBodyWithStatus200Succeeds)
{
    server.serve("/empty", {200, {}, std::nullopt, {}});
    const Collected c = Fetch(server.baseUrl() + "empty");
    EXPECT_TRUE(c.result.ok);
    // A zero-length body never calls the sink.
    EXPECT_TRUE(c.blockSizes.isEmpty());
}

TEST_F(HttpGetTest, FollowsARedirectToAnotherHttpAddress)
{
    server.serve("/old", {302, {}, std::nullopt, "Location: /new\r\n"});
    server.serve("/new", {200, "moved", std::nullopt, {}});
    const Collected c = Fetch(server.baseUrl() + "old");
    EXPECT_TRUE(c.result.ok);
    EXPECT_EQ(c.body, "moved");
}

TEST_F(HttpGetTest, FailuresHandNoBodyOnOrReportFailure)
{
    server.serve("/missing-page", {404, "<html>gone</html>", std::nullopt, {}});
    // "/short" announces 5000 bytes but sends 3000, so the connection closes early. "/long" sends
    // 3000 bytes against a 2000-byte limit.
    server.serve("/short", {200, Pattern(3000), 5000, {}});
    server.serve("/long", {200, Pattern(3000), std::nullopt, {}});
    // The announced length, 600 << 20 = 629,145,600 bytes, is far over the 1,048,576-byte limit,
    // although only 10 bytes follow.
    server.serve("/huge", {200, Pattern(10), qint64(600) << 20, {}});
    server.serve("/to-file", {302, {}, std::nullopt, "Location: file:///etc/hostname\r\n"});
    // Puts "user:pass@" right after the scheme of the base address.
    const QString withLogin = server.baseUrl().replace("http://", "http://user:pass@");
    server.serve("/to-login", {302, {}, std::nullopt, "Location: " + withLogin.toUtf8() + "inside\r\n"});
    server.serve("/inside", {200, "in", std::nullopt, {}});
    struct Case {
        const char* name;
        QString url;
        qint64 maxBytes;
    };
    const QList<Case> cases = {
        {"status 404", server.baseUrl() + "missing-page", 1 << 20},
        {"body shorter than its Content-Length", server.baseUrl() + "short", 1 << 20},
        {"body longer than allowed", server.baseUrl() + "long", 2000},
        {"announced length over the limit", server.baseUrl() + "huge", 1 << 20},
        {"redirect away from http", server.baseUrl() + "to-file", 1 << 20},
        {"a login in the address", withLogin + "inside", 1 << 20},
        {"redirect to a login", server.baseUrl() + "to-login", 1 << 20},
        {"not an http address", "file:///etc/hostname", 1 << 20},
        {"nobody listening", "http://127.0.0.1:1/x", 1 << 20},
    };
    for (const Case& c : cases) {
        const Collected got = Fetch(c.url, c.maxBytes);
        EXPECT_FALSE(got.result.ok) << c.name;
        EXPECT_FALSE(got.result.error.isEmpty()) << c.name;
    }
    // The 17-byte HTML body of the 404 never reaches the sink.
    EXPECT_EQ(Fetch(server.baseUrl() + "missing-page").blockSizes.size(), 0);
    // "/inside" can only be reached through an address carrying a login. Its absence shows that
    // neither login address was followed, and no request carried an Authorization header.
    for (const LocalHttpServer::Request& r : server.requests()) {
        EXPECT_NE(r.path, "/inside"); // only ever asked for with a login
        EXPECT_TRUE(r.authorization.isEmpty()) << r.path.constData();
    }
}

TEST_F(HttpGetTest, ASinkThatRefusesStopsTheTransfer)
{
    server.serve("/body", {200, Pattern(5000), std::nullopt, {}});
    int blocks = 0;
    // The sink refuses the first block of a 5000-byte body, so it is called exactly once and the
    // result is a failure.
    const HttpGetResult result = HttpGet(server.baseUrl() + "body", 1 << 20, [&blocks](QByteArrayView) {
        ++blocks;
        return false;
    });
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(blocks, 1);
}

} // namespace
