/*
 * Runs CheckUrl against a local HTTP server and checks four things: which status codes count as
 * present, how redirects end, which addresses are refused before any request is sent, and how
 * refused or silent connections fail. Each fixture test gets its own LocalHttpServer, and its
 * requests() list shows exactly what reached the wire.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>

#include "LocalHttpServer.h"
#include "platform/os/CheckUrl.h"

namespace {

class CheckUrlTest : public ::testing::Test {
protected:
    // Keeps loopback requests off any proxy named in the environment, so the local server sees
    // them directly.
    void SetUp() override { qputenv("no_proxy", "127.0.0.1"); }
    LocalHttpServer server;
};

TEST_F(CheckUrlTest, OnlyStatus200And401CountAsThere)
{
    struct Case {
        int status;
        bool valid;
    };
    // Only 200 and 401 are expected to count, while 404, 500 and 403 do not.
    const Case cases[] = {{200, true}, {401, true}, {404, false}, {500, false}, {403, false}};
    for (const Case& c : cases) {
        const QByteArray path = "/status" + QByteArray::number(c.status);
        server.serve(path, {c.status, "a body that is never read", std::nullopt, {}});
        EXPECT_EQ(CheckUrl(server.baseUrl() + path.mid(1), "Quillora"), c.valid) << c.status;
    }
    // An empty 200 body still counts, so the answer rests on the status alone.
    server.serve("/empty", {200, {}, std::nullopt, {}});
    EXPECT_TRUE(CheckUrl(server.baseUrl() + "empty", "Quillora"));
    // Five status cases plus the empty one make six requests, so each check sends exactly one
    // request. Every request is a GET carrying the second argument as its User-Agent.
    ASSERT_EQ(server.requests().size(), 6);
    for (const LocalHttpServer::Request& r : server.requests()) {
        EXPECT_EQ(r.method, "GET");
        EXPECT_EQ(r.userAgent, "Quillora");
    }
}

TEST_F(CheckUrlTest, RedirectsAreFollowedToTheAnswerThatCounts)
{
    // "/missing" is never served, so the redirect from "/gone" lands on the server's 404. "/loop"
    // points at itself and must end false rather than redirect forever.
    server.serve("/old", {301, {}, std::nullopt, "Location: /new\r\n"});
    server.serve("/new", {200, "here", std::nullopt, {}});
    server.serve("/gone", {302, {}, std::nullopt, "Location: /missing\r\n"});
    EXPECT_TRUE(CheckUrl(server.baseUrl() + "old", "Quillora"));
    EXPECT_FALSE(CheckUrl(server.baseUrl() + "gone", "Quillora"));
    server.serve("/loop", {302, {}, std::nullopt, "Location: /loop\r\n"});
    EXPECT_FALSE(CheckUrl(server.baseUrl() + "loop", "Quillora"));
}

TEST_F(CheckUrlTest, NothingIsSentForAnAddressThatIsNotOnTheWeb)
{
    server.serve("/", {200, "x", std::nullopt, {}});
    const QString port = server.baseUrl().section(':', 2).section('/', 0, 0);
    // The address without a scheme and the ftp address both name the live port, so any request
    // they caused would show up in requests().
    for (const QString& url : {QString("file:///etc/passwd"), QString("data:text/plain,hello"),
                               QString("127.0.0.1:%1/").arg(port), QString("ftp://127.0.0.1:%1/").arg(port),
                               QString(""), QString("http://")})
        EXPECT_FALSE(CheckUrl(url, "Quillora")) << url.toStdString();
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(CheckUrlTest, AnAddressOrRedirectCarryingALoginIsInvalidAndNoLoginLeaves)
{
    server.serve("/", {200, "x", std::nullopt, {}});
    server.serve("/inside", {200, "x", std::nullopt, {}});
    const QString hostAndPort = server.baseUrl().mid(QString("http://").size()); // "127.0.0.1:PORT/"
    // The cases cover user and password, user only, password only, and an empty login. No request
    // may reach the server for any of them.
    for (const char* login : {"user:pass@", "user@", ":pass@", "@"})
        EXPECT_FALSE(CheckUrl("http://" + QString(login) + hostAndPort, "Quillora")) << login;
    EXPECT_TRUE(server.requests().isEmpty());

    // Redirects to a login, whole or relative to the scheme.
    for (const char* location : {"http://user:pass@", "//user:pass@", "http://user@"}) {
        // Each pass adds exactly one request, so the paths run "/away0", "/away1", "/away2".
        const QByteArray path = "/away" + QByteArray::number(server.requests().size());
        const QByteArray to = QByteArray("Location: ") + location + hostAndPort.toUtf8() + "inside\r\n";
        server.serve(path, {302, {}, std::nullopt, to});
        EXPECT_FALSE(CheckUrl(server.baseUrl() + path.mid(1), "Quillora")) << location;
    }
    // Only the three redirecting hops were asked for: "/inside" was never fetched, and no
    // Authorization header went out.
    ASSERT_EQ(server.requests().size(), 3);
    for (const LocalHttpServer::Request& r : server.requests()) {
        EXPECT_TRUE(r.path.startsWith("/away")) << r.path.constData();
        EXPECT_TRUE(r.authorization.isEmpty()) << r.authorization.constData();
    }
}

TEST(CheckUrlFailures, ARefusedConnectionOrASilentServerIsInvalidAndEndsInTime)
{
    // Binding to a free port and closing it leaves a port where a connection is refused.
    QTcpServer refused;
    ASSERT_TRUE(refused.listen(QHostAddress::LocalHost));
    const quint16 closedPort = refused.serverPort();
    refused.close();
    EXPECT_FALSE(CheckUrl(QString("http://127.0.0.1:%1/").arg(closedPort), "Quillora"));

    // Listening but never answering: the connection is made, no reply comes.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QElapsedTimer clock;
    clock.start();
    // The third argument limits the wait to 300 ms. The 5000 ms bound only shows that the check
    // ends instead of hanging.
    EXPECT_FALSE(CheckUrl(QString("http://127.0.0.1:%1/").arg(silent.serverPort()), "Quillora",
                          std::chrono::milliseconds(300)));
    EXPECT_LT(clock.elapsed(), 5000);
}

} // namespace
