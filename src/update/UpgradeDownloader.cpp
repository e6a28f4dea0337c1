#include "update/UpgradeDownloader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

#include "platform/os/HttpGet.h"

namespace {

// The mode a freshly installed executable gets when there was none before.
constexpr mode_t NewExecutableMode = 0755;

mode_t ModeFor(const QString& target)
{
    struct stat st {};
    if (::stat(QFile::encodeName(target).constData(), &st) == 0)
        return st.st_mode & 07777;
    return NewExecutableMode;
}

} // namespace

UpgradeDownloader::UpgradeDownloader(SignatureVerifier verifier, std::function<void()> onBlock)
    : verifier_(std::move(verifier)), onBlock_(std::move(onBlock))
{
}

bool UpgradeDownloader::Fail(const QString& why)
{
    lastError_ = why;
    return false;
}

bool UpgradeDownloader::FetchSignature(const QString& address, QByteArray& signature)
{
    const QString sigAddress = address + QStringLiteral(".sig");
    const HttpGetResult got =
        HttpGet(sigAddress, SignatureVerifier::SignatureSize, [&signature](QByteArrayView block) {
            signature.append(block);
            return true;
        });
    if (!got.ok)
        return Fail(sigAddress + QStringLiteral(": ") + got.error);
    if (signature.size() != SignatureVerifier::SignatureSize)
        return Fail(sigAddress + QStringLiteral(": not a signature"));
    return true;
}

bool UpgradeDownloader::DownloadFile(const QString& address, const QString& target)
{
    lastError_.clear();
    if (!verifier_.hasKey())
        return Fail(QStringLiteral("no public key is configured to check downloads"));
    QByteArray signature;
    if (!FetchSignature(address, signature))
        return false;

    // Created exclusively under a fresh name beside the target, so the final
    // rename stays on one file system and replaces the target in one step.
    const QFileInfo info(target);
    QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!temp.open())
        return Fail(temp.fileName() + QStringLiteral(": ") + temp.errorString());

    const HttpGetResult got = HttpGet(address, MaxDownloadBytes, [this, &temp](QByteArrayView block) {
        if (temp.write(block.data(), block.size()) != block.size())
            return false;
        if (onBlock_)
            onBlock_();
        return true;
    });
    if (!got.ok)
        return Fail(address + QStringLiteral(": ") + got.error);
    if (!temp.flush() || ::fsync(temp.handle()) != 0)
        return Fail(temp.fileName() + QStringLiteral(": could not be written"));
    if (!verifier_.verifyFile(temp.fileName(), signature))
        return Fail(address + QStringLiteral(": the signature does not match"));
    if (::fchmod(temp.handle(), ModeFor(target)) != 0)
        return Fail(temp.fileName() + QStringLiteral(": its mode could not be set"));
    temp.close();
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(target).constData()) !=
        0)
        return Fail(target + QStringLiteral(": could not be replaced"));
    temp.setAutoRemove(false);
    return true;
}
