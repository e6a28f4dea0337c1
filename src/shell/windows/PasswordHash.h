#pragma once

#include <QString>

// The stored form of the start-up password: a salted one-way hash (argon2id,
// in the password-hashing library's own text form with its parameters and a
// salt the library draws), so the password itself is stored nowhere. A stored
// value that the library does not take for such a text is an old password
// kept as plain text.
class PasswordHash {
public:
    static QString Hash(const QString& password);
    static bool IsHashed(const QString& stored);
    // Letters count with their case.
    static bool Matches(const QString& typed, const QString& stored);
    // Matches, and a password still kept as plain text is kept hashed from
    // then on. The empty text (no password set) stays empty.
    static bool Accept(const QString& typed, QString& stored);
};
