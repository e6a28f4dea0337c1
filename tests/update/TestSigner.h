#pragma once

#include <QByteArray>
#include <QString>

// A fresh Ed25519 key pair for one test, signing the way the maker's server
// publishes signatures: detached, 64 raw bytes over the whole file.
class TestSigner {
public:
    TestSigner();
    QString publicKeyBase64() const;
    QByteArray sign(const QByteArray& message) const;

private:
    QByteArray publicKey_;
    QByteArray secretKey_;
};
