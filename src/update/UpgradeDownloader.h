#pragma once

#include <QString>
#include <functional>

#include "platform/os/HttpGet.h"
#include "update/SignatureVerifier.h"

// Replaces an installed executable with the one on the maker's server, but
// only with a complete body (status 200, as long as it said) whose detached
// signature at address + ".sig" checks out against the configured key, and
// whose version block names a version not older than the installed file's
// (so an old signed build cannot be replayed to roll a product back).
// Whatever goes wrong, the installed file stays as it was and no partial
// download is left beside it.
class UpgradeDownloader {
public:
    // No product is anywhere near this size; a larger body is refused
    // rather than filling the disk.
    static constexpr qint64 MaxDownloadBytes = 512LL * 1024 * 1024;

    // onBlock runs after each block of the body is stored; keepGoing all
    // along the transfers (returning false stops the download, which fails).
    UpgradeDownloader(SignatureVerifier verifier, std::function<void()> onBlock, HttpKeepGoing keepGoing = {},
                      HttpLimits limits = {});

    bool DownloadFile(const QString& address, const QString& target);
    // Why the last DownloadFile failed, for the log; empty after a success.
    const QString& lastError() const { return lastError_; }

private:
    bool Fail(const QString& why);
    bool FetchSignature(const QString& address, QByteArray& signature);
    bool CheckVersion(const QString& address, const QString& downloaded, const QString& target);

    SignatureVerifier verifier_;
    std::function<void()> onBlock_;
    HttpKeepGoing keepGoing_;
    HttpLimits limits_;
    QString lastError_;
};
