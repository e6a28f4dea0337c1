/*
 * Makes a fresh libsodium Ed25519 key pair on construction, throwing if libsodium cannot start,
 * and signs messages with its secret key. Tests hand the Base64 public key to the code under test
 * and serve the 64-byte detached signatures.
 */
#include "TestSigner.h"

#include <sodium.h>

#include <stdexcept>

TestSigner::TestSigner()
    : publicKey_(crypto_sign_PUBLICKEYBYTES, '\0'), secretKey_(crypto_sign_SECRETKEYBYTES, '\0')
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium did not start");
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey_.data()),
                        reinterpret_cast<unsigned char*>(secretKey_.data()));
}

QString TestSigner::publicKeyBase64() const
{
    return QString::fromLatin1(publicKey_.toBase64());
}

QByteArray TestSigner::sign(const QByteArray& message) const
{
    // The buffer is sized to crypto_sign_BYTES in advance, so the signature-length output pointer
    // can be null because that length is fixed.
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(message.constData()),
                         static_cast<unsigned long long>(message.size()),
                         reinterpret_cast<const unsigned char*>(secretKey_.constData()));
    return signature;
}
