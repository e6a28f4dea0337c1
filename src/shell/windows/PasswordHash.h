#pragma once

#include <QString>
#include <cstddef>

// The stored form of the start-up password: a salted one-way hash (argon2id,
// in the password-hashing library's own text form with its parameters and a
// salt the library draws), so the password itself is stored nowhere. A stored
// value that the library does not take for such a text is an old password
// kept as plain text.
class PasswordHash {
public:
    // The work a new hash costs: passes over its memory, and bytes of memory.
    // The program takes the library's limits for an interactive login; tests
    // that hash take the least the library allows, so they do not spend their
    // time hashing. A hash holds its own limits in its text, so it is checked
    // the same whatever the cost is now.
    struct Cost {
        unsigned long long passes;
        std::size_t memory;
    };
    static const Cost Interactive;
    static const Cost Least;
    static void SetCost(Cost cost);

    static QString Hash(const QString& password);
    static bool IsHashed(const QString& stored);
    // Letters count with their case.
    static bool Matches(const QString& typed, const QString& stored);
    // Matches, and a password still kept as plain text is kept hashed from
    // then on. The empty text (no password set) stays empty.
    static bool Accept(const QString& typed, QString& stored);
};
