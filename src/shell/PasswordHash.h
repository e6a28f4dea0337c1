#pragma once

#include <QString>

// The stored form of the start-up password: a salted one-way hash (the
// password-hashing function's own text, which starts with "$argon2"), so
// the password itself is stored nowhere. A stored value without that mark is
// an old password kept as plain text.
class PasswordHash {
public:
    static QString Hash(const QString& password);
    static bool IsHashed(const QString& stored);
    // Letters count with their case.
    static bool Matches(const QString& typed, const QString& stored);
};
