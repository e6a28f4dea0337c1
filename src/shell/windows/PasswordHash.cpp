/*
 * Stores and checks the start-up password as libsodium argon2id hash strings. Hash makes a
 * self-describing hash at the current cost, IsHashed tells such a string from an old plain
 * password, Matches compares against either kind, and Accept also replaces a matching plain
 * password with its hash. The cost is one file-wide setting that SetCost changes only for hashes
 * made later. Each function that calls the library starts it first.
 */
#include "shell/windows/PasswordHash.h"

#include <sodium.h>

#include "common/AppError.h"

// Both presets are defined before cost, which copies Interactive. Within one file, static objects
// are initialised in order.
const PasswordHash::Cost PasswordHash::Interactive{crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                   crypto_pwhash_MEMLIMIT_INTERACTIVE};
const PasswordHash::Cost PasswordHash::Least{crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};

namespace {

// Read by Hash and IsHashed. Changing it does not affect checking, because a hash string holds its
// own limits.
PasswordHash::Cost cost = PasswordHash::Interactive;

void Ready()
{
    // sodium_init returns a negative value only on failure, and it may be called again once the
    // library is already running.
    if (sodium_init() < 0)
        throw AppError(QStringLiteral("The password functions cannot start"));
}

} // namespace

void PasswordHash::SetCost(Cost newCost)
{
    cost = newCost;
}

QString PasswordHash::Hash(const QString& password)
{
    Ready();
    const QByteArray bytes = password.toUtf8();
    // crypto_pwhash_STRBYTES is room for the longest hash string and its terminating NUL.
    char out[crypto_pwhash_STRBYTES];
    // Fails, for example, when the memory limit cannot be allocated. The caller then gets AppError
    // rather than an empty or plain-text stored value.
    if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()), cost.passes,
                          cost.memory) != 0)
        throw AppError(QStringLiteral("The password could not be stored"));
    // The hash string is ASCII, so Latin-1 conversion keeps it exactly.
    return QString::fromLatin1(out);
}

bool PasswordHash::IsHashed(const QString& stored)
{
    // Only a text the library can read as a hash counts: a plain password
    // that happens to start like one must still be compared as plain text.
    Ready();
    const QByteArray text = stored.toUtf8();
    // The library returns -1 only for a string it cannot parse as a hash. A hash made at another
    // cost returns 1, not -1, so it still counts as hashed.
    return crypto_pwhash_str_needs_rehash(text.constData(), cost.passes, cost.memory) != -1;
}

bool PasswordHash::Matches(const QString& typed, const QString& stored)
{
    // Plain comparison also covers no password: an empty stored value matches only an empty typed
    // one.
    if (!IsHashed(stored))
        return typed == stored;
    Ready();
    const QByteArray hash = stored.toUtf8();
    const QByteArray bytes = typed.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size())) == 0;
}

bool PasswordHash::Accept(const QString& typed, QString& stored)
{
    if (!Matches(typed, stored))
        return false;
    // The empty stored value is never hashed, so "no password" stays recognisable. A value that is
    // already hashed is left as it is even if it was made at another cost.
    if (!stored.isEmpty() && !IsHashed(stored))
        stored = Hash(typed);
    return true;
}
