/*
 * Checks UpgradeDownloader against a local HTTP server that serves an executable and a matching
 * ".sig" file, with TestSigner making the keys and signatures. Each test writes an installed file
 * into a temporary product folder, then runs one download through the Download helper. It then
 * asserts on the target's bytes, its permission bits and the folder's entries. Failure cases check
 * that the installed file is left unchanged and that no other file is left in the folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "LocalHttpServer.h"
#include "TestSigner.h"
#include "update/UpgradeDownloader.h"

namespace {

// Differs from every NewBuild() result, so a comparison shows whether a download replaced the
// target.
const QByteArray Installed = "the installed executable, version 6.1";

// A build of the given version: 3,000 bytes with the version block inside.
QByteArray NewBuild(const QByteArray& version = "6.2.0.0")
{
    // Bytes cycle through 0 to 252, and the version block written at offset 1000 overwrites part
    // of them in place, so the size stays 3,000.
    QByteArray bytes(3000, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i % 253);
    const QByteArray block = "QLVB1:" + version + ";";
    bytes.replace(1000, block.size(), block);
    return bytes;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    // On a failed open it returns a marker rather than an empty array, so a missing file can never
    // match expected content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

mode_t ModeOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    // Keeps only permission and special bits. If stat fails, st stays zeroed and the result is 0.
    return st.st_mode & 07777;
}

class UpgradeDownloaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Keeps requests to the local server from being routed through any proxy set in the
        // environment.
        qputenv("no_proxy", "127.0.0.1");
        folder = dir.path() + "/Glancet";
        QDir().mkpath(folder);
        target = folder + "/Glancet.exe";
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Installed);
        f.close();
        ::chmod(QFile::encodeName(target).constData(), 0750);
        address = server.baseUrl() + "FTP/Glancet.exe";
    }

    bool Download(const QString& key, const HttpLimits& limits = {})
    {
        UpgradeDownloader downloader(
            SignatureVerifier(key), [this] { ++blocks; }, {}, limits);
        const bool ok = downloader.DownloadFile(address, target);
        // Ties the boolean result to lastError: success must leave it empty, and failure must set
        // it.
        EXPECT_EQ(ok, downloader.lastError().isEmpty()) << downloader.lastError().toStdString();
        return ok;
    }

    QStringList FolderEntries() const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    LocalHttpServer server;
    TestSigner signer;
    QString folder, target, address;
    int blocks = 0;
};

TEST_F(UpgradeDownloaderTest, ASignedCompleteBodyReplacesTheFileKeepingItsMode)
{
    server.serve("/FTP/Glancet.exe", {200, NewBuild(), std::nullopt, {}});
    server.serve("/FTP/Glancet.exe.sig", {200, signer.sign(NewBuild()), std::nullopt, {}});

    ASSERT_TRUE(Download(signer.publicKeyBase64()));

    EXPECT_EQ(ReadAll(target), NewBuild());
    EXPECT_EQ(ModeOf(target), mode_t(0750));
    // The callback passed as the second constructor argument must have run exactly three times for
    // this download.
    EXPECT_EQ(blocks, 3);
    EXPECT_EQ(FolderEntries(), QStringList{"Glancet.exe"});
}

TEST_F(UpgradeDownloaderTest, AMissingTargetIsInstalledAsAnExecutable)
{
    QFile::remove(target);
    server.serve("/FTP/Glancet.exe", {200, NewBuild(), std::nullopt, {}});
    server.serve("/FTP/Glancet.exe.sig", {200, signer.sign(NewBuild()), std::nullopt, {}});

    ASSERT_TRUE(Download(signer.publicKeyBase64()));
    EXPECT_EQ(ReadAll(target), NewBuild());
    // With no file to copy a mode from, the result must be 0755.
    EXPECT_EQ(ModeOf(target), mode_t(0755));
}

TEST_F(UpgradeDownloaderTest, EveryFailureLeavesTheInstalledFileAloneAndNoTemporaryFile)
{
    const TestSigner stranger;
    QByteArray altered = NewBuild();
    altered[2000] = 'x';
    struct Case {
        const char* name;
        LocalHttpServer::Answer body;
        std::optional<LocalHttpServer::Answer> signature; // none: the server has no signature
        QString key;
    };
    const QString key = signer.publicKeyBase64();
    const LocalHttpServer::Answer goodBody{200, NewBuild(), std::nullopt, {}};
    const LocalHttpServer::Answer goodSig{200, signer.sign(NewBuild()), std::nullopt, {}};
    // Example numbers: the short body sends 1,500 of a declared 3,000 bytes, the oversized one
    // declares 600 << 20 = 629,145,600 bytes, and the bad signature has 63 of 64 bytes.
    const QList<Case> cases = {
        {"body answers 404", {404, "gone", std::nullopt, {}}, goodSig, key},
        {"body shorter than its Content-Length", {200, NewBuild().left(1500), 3000, {}}, goodSig, key},
        {"body over the size limit", {200, NewBuild(), qint64(600) << 20, {}}, goodSig, key},
        {"no signature on the server", goodBody, std::nullopt, key},
        {"signature made with another key", goodBody,
         LocalHttpServer::Answer{200, stranger.sign(NewBuild()), std::nullopt, {}}, key},
        {"body altered after signing", {200, altered, std::nullopt, {}}, goodSig, key},
        {"signature of the wrong length", goodBody,
         LocalHttpServer::Answer{200, goodSig.body.left(63), std::nullopt, {}}, key},
        {"no key configured", goodBody, goodSig, ""},
        {"key that is not base64 of 32 bytes", goodBody, goodSig, "not a key"},
    };
    for (const Case& c : cases) {
        // A new server per case means no answer from an earlier case can be served, and address
        // must be pointed at it.
        LocalHttpServer fresh;
        address = fresh.baseUrl() + "FTP/Glancet.exe";
        fresh.serve("/FTP/Glancet.exe", c.body);
        if (c.signature)
            fresh.serve("/FTP/Glancet.exe.sig", *c.signature);

        EXPECT_FALSE(Download(c.key)) << c.name;
        EXPECT_EQ(ReadAll(target), Installed) << c.name;
        EXPECT_EQ(ModeOf(target), mode_t(0750)) << c.name;
        EXPECT_EQ(FolderEntries(), QStringList{"Glancet.exe"}) << c.name;
    }
}

TEST_F(UpgradeDownloaderTest, AServerThatDripsBytesEndsTheDownloadWithinTheLimits)
{
    server.serve("/FTP/Glancet.exe.sig", {200, signer.sign(NewBuild()), std::nullopt, {}});
    LocalHttpServer::Answer dripping{200, NewBuild(), std::nullopt, {}};
    // At two bytes a second the 3,000-byte body would take 1,500 seconds, so finishing under 5,000
    // ms shows the one-second low-speed limit ended the download.
    dripping.dripIntervalMs = 500; // two bytes a second
    server.serve("/FTP/Glancet.exe", dripping);
    HttpLimits quick;
    quick.lowSpeedSeconds = 1;

    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(Download(signer.publicKeyBase64(), quick));
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_EQ(ReadAll(target), Installed);
    EXPECT_EQ(FolderEntries(), QStringList{"Glancet.exe"});
}

TEST_F(UpgradeDownloaderTest, ASignedBuildOlderThanTheInstalledOneIsRefused)
{
    struct Case {
        const char* name;
        QByteArray offered;
        bool replaces;
    };
    const QList<Case> cases = {
        {"an older release", NewBuild("6.2.1.9"), false},
        {"an older major version", NewBuild("5.9.9.9"), false},
        {"the same version", NewBuild("6.2.2.0"), true},
        {"a newer build", NewBuild("6.2.2.1"), true},
        {"a signed file without a version block", QByteArray(3000, 'x'), false},
    };
    for (const Case& c : cases) {
        const QByteArray installed = NewBuild("6.2.2.0").replace(0, 3, "old");
        QFile f(target);
        // Rewritten on each pass because a previous case may have replaced the target.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(installed);
        f.close();
        LocalHttpServer fresh;
        address = fresh.baseUrl() + "FTP/Glancet.exe";
        fresh.serve("/FTP/Glancet.exe", {200, c.offered, std::nullopt, {}});
        fresh.serve("/FTP/Glancet.exe.sig", {200, signer.sign(c.offered), std::nullopt, {}});

        EXPECT_EQ(Download(signer.publicKeyBase64()), c.replaces) << c.name;
        EXPECT_EQ(ReadAll(target), c.replaces ? c.offered : installed) << c.name;
        EXPECT_EQ(FolderEntries(), QStringList{"Glancet.exe"}) << c.name;
    }
}

TEST_F(UpgradeDownloaderTest, NoKeyMeansNothingIsFetched)
{
    EXPECT_FALSE(Download(""));
    // An empty key must fail before any request reaches the server, and the server recorded none.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(UpgradeDownloaderTest, AProductFolderThatIsMissingFails)
{
    server.serve("/FTP/Glancet.exe", {200, NewBuild(), std::nullopt, {}});
    server.serve("/FTP/Glancet.exe.sig", {200, signer.sign(NewBuild()), std::nullopt, {}});
    target = dir.path() + "/Absent/Glancet.exe";
    EXPECT_FALSE(Download(signer.publicKeyBase64()));
    // The downloader must not create the missing product folder.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/Absent"));
}

} // namespace
