/*
 * Checks detached Ed25519 signatures with libsodium against a public key that is decoded from
 * base64 once, at construction. verifyFile maps the file and passes its bytes to verify. verify
 * refuses without calling libsodium when there is no key, when the signature is not 64 bytes long,
 * or when libsodium failed to initialise.
 */
#include "update/SignatureVerifier.h"

#include <sodium.h>

#include <QFile>

namespace {

bool SodiumReady()
{
    // As a function-local static, sodium_init runs once, on first use, and C++ makes that
    // initialisation thread-safe; a failure is kept and not retried.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

SignatureVerifier::SignatureVerifier(const QString& publicKeyBase64)
{
    // AbortOnBase64DecodingErrors makes any character outside base64 fail the decode instead of
    // being skipped; trimming first lets a key pasted with a trailing newline still decode.
    const auto decoded = QByteArray::fromBase64Encoding(publicKeyBase64.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // A key that decodes to any length but 32 bytes, say 31, leaves key_ empty, and every verify
    // then returns false.
    if (decoded && decoded.decoded.size() == qsizetype(crypto_sign_PUBLICKEYBYTES))
        key_ = decoded.decoded;
}

bool SignatureVerifier::verify(QByteArrayView message, QByteArrayView signature) const
{
    if (!hasKey() || signature.size() != SignatureSize || !SodiumReady())
        return false;
    // libsodium returns 0 only when the signature matches the message under this key.
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                       reinterpret_cast<const unsigned char*>(message.data()),
                                       static_cast<unsigned long long>(message.size()),
                                       reinterpret_cast<const unsigned char*>(key_.constData())) == 0;
}

bool SignatureVerifier::verifyFile(const QString& path, QByteArrayView signature) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    // An empty file is not mapped; its empty message is checked directly, so the signature of zero
    // bytes still decides.
    if (size == 0)
        return verify(QByteArrayView("", 0), signature);
    const uchar* data = file.map(0, size);
    if (!data)
        return false;
    const bool good = verify(QByteArrayView(reinterpret_cast<const char*>(data), size), signature);
    // The mapping is released before returning; the file itself closes when the QFile goes out of
    // scope.
    file.unmap(const_cast<uchar*>(data));
    return good;
}
