/*
 * Installs a downloaded executable only after every check passes: a configured key, a .sig body
 * exactly one signature long, a complete body written to a hidden temporary file beside the
 * target, a matching signature, and a version not older than the installed one. The temporary file
 * then takes the target's permission bits and is renamed over it. Each failure records its reason
 * through Fail and returns false.
 */
#include "update/UpgradeDownloader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

#include "platform/os/FileVersion.h"
#include "platform/os/HttpGet.h"

namespace {

// The mode a freshly installed executable gets when there was none before.
constexpr mode_t NewExecutableMode = 0755;

// Keeps the permission bits of the file being replaced (masking with 07777 drops the file-type
// bits); a target that cannot be stat'ed gets the new-executable mode.
mode_t ModeFor(const QString& target)
{
    struct stat st {};
    if (::stat(QFile::encodeName(target).constData(), &st) == 0)
        return st.st_mode & 07777;
    return NewExecutableMode;
}

QString VersionText(const FileVersion& v)
{
    return QStringLiteral("%1.%2.%3.%4").arg(v.major).arg(v.minor).arg(v.release).arg(v.build);
}

} // namespace

UpgradeDownloader::UpgradeDownloader(SignatureVerifier verifier, std::function<void()> onBlock,
                                     HttpKeepGoing keepGoing, HttpLimits limits)
    : verifier_(std::move(verifier)), onBlock_(std::move(onBlock)), keepGoing_(std::move(keepGoing)),
      limits_(limits)
{
}

// Records the reason and returns false, so callers can fail in one statement.
bool UpgradeDownloader::Fail(const QString& why)
{
    lastError_ = why;
    return false;
}

bool UpgradeDownloader::FetchSignature(const QString& address, QByteArray& signature)
{
    const QString sigAddress = address + QStringLiteral(".sig");
    // The signature size is passed as the size limit; a shorter body gets through HttpGet but is
    // refused by the size check below.
    const HttpGetResult got = HttpGet(
        sigAddress, SignatureVerifier::SignatureSize,
        [&signature](QByteArrayView block) {
            signature.append(block);
            return true;
        },
        limits_, keepGoing_);
    if (!got.ok)
        return Fail(sigAddress + QStringLiteral(": ") + got.error);
    if (signature.size() != SignatureVerifier::SignatureSize)
        return Fail(sigAddress + QStringLiteral(": not a signature"));
    return true;
}

bool UpgradeDownloader::CheckVersion(const QString& address, const QString& downloaded, const QString& target)
{
    const std::optional<FileVersion> offered = ReadFileVersion(downloaded);
    if (!offered)
        return Fail(address + QStringLiteral(": the file carries no version block"));
    // An installed file without a block cannot be compared: any version replaces it.
    const std::optional<FileVersion> installed = ReadFileVersion(target);
    // An equal version passes, so the same build may be installed again.
    if (installed && *offered < *installed)
        return Fail(address + QStringLiteral(": version %1 is older than the installed %2")
                                  .arg(VersionText(*offered), VersionText(*installed)));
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
    // QTemporaryFile replaces the XXXXXX with a unique suffix; the leading dot hides the file.
    QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!temp.open())
        return Fail(temp.fileName() + QStringLiteral(": ") + temp.errorString());

    const HttpGetResult got = HttpGet(
        address, MaxDownloadBytes,
        [this, &temp](QByteArrayView block) {
            // A short write returns false to stop the transfer.
            if (temp.write(block.data(), block.size()) != block.size())
                return false;
            if (onBlock_)
                onBlock_();
            return true;
        },
        limits_, keepGoing_);
    if (!got.ok)
        return Fail(address + QStringLiteral(": ") + got.error);
    // Flushed and synced so the verified bytes are the ones on disk before the rename.
    if (!temp.flush() || ::fsync(temp.handle()) != 0)
        return Fail(temp.fileName() + QStringLiteral(": could not be written"));
    if (!verifier_.verifyFile(temp.fileName(), signature))
        return Fail(address + QStringLiteral(": the signature does not match"));
    if (!CheckVersion(address, temp.fileName(), target))
        return false;
    // The mode is set through the still-open handle, before close.
    if (::fchmod(temp.handle(), ModeFor(target)) != 0)
        return Fail(temp.fileName() + QStringLiteral(": its mode could not be set"));
    temp.close();
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(target).constData()) !=
        0)
        return Fail(target + QStringLiteral(": could not be replaced"));
    // Auto-removal is turned off only after the rename succeeds; on any earlier return the partial
    // file is deleted with the QTemporaryFile.
    temp.setAutoRemove(false);
    return true;
}
