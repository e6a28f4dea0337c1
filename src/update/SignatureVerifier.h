#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Checks that a file is exactly what the maker signed. The server publishes,
// beside each executable, a detached Ed25519 signature of the whole file:
// 64 raw bytes, nothing else. The public key is kept in the settings as
// base64 text of its 32 bytes.
class SignatureVerifier {
public:
    static constexpr qsizetype SignatureSize = 64;

    // An empty or malformed key gives a verifier that accepts nothing.
    explicit SignatureVerifier(const QString& publicKeyBase64);

    bool hasKey() const { return !key_.isEmpty(); }
    bool verify(QByteArrayView message, QByteArrayView signature) const;
    // Reads the file through a mapping, so a large download is not copied.
    bool verifyFile(const QString& path, QByteArrayView signature) const;

private:
    QByteArray key_; // 32 bytes, or empty when none is usable
};
