#include <gtest/gtest.h>

#include "shell/windows/PasswordHash.h"

namespace {

// At the program's own cost.
TEST(PasswordHashForm, OnlyAHashTheLibraryReadsCountsAsHashed)
{
    const QString hash = PasswordHash::Hash("Secret");
    EXPECT_TRUE(hash.startsWith("$argon2id$v=19$m=65536,t=2,p=1$")) << "64 MiB, two passes";
    EXPECT_NE(PasswordHash::Hash("Secret"), hash) << "a fresh salt each time";
    EXPECT_TRUE(PasswordHash::IsHashed(hash));
    for (const char* plain : {"", "Secret", "$argon2", "$argon2id$oops"})
        EXPECT_FALSE(PasswordHash::IsHashed(plain)) << plain;
    // An old plain password that looks like the start of a hash is still compared as typed.
    EXPECT_TRUE(PasswordHash::Matches("$argon2id$oops", "$argon2id$oops"));

    QString stored = "Secret";
    EXPECT_FALSE(PasswordHash::Accept("secret", stored));
    EXPECT_EQ(stored, "Secret");
    EXPECT_TRUE(PasswordHash::Accept("Secret", stored));
    EXPECT_TRUE(PasswordHash::IsHashed(stored));
    EXPECT_TRUE(PasswordHash::Matches("Secret", stored));

    // A hash keeps its own cost: one made at another still counts and matches.
    PasswordHash::SetCost(PasswordHash::Least);
    const QString cheap = PasswordHash::Hash("Secret");
    PasswordHash::SetCost(PasswordHash::Interactive);
    EXPECT_TRUE(PasswordHash::IsHashed(cheap));
    EXPECT_TRUE(PasswordHash::Matches("Secret", cheap));
    EXPECT_FALSE(PasswordHash::Matches("secret", cheap));
}

// The rest at the least cost, so they do not spend their time hashing.
class PasswordHashCheck : public ::testing::Test {
protected:
    PasswordHashCheck() { PasswordHash::SetCost(PasswordHash::Least); }
    ~PasswordHashCheck() override { PasswordHash::SetCost(PasswordHash::Interactive); }
};

TEST_F(PasswordHashCheck, AHashMatchesOnlyThePasswordItWasMadeOf)
{
    const QString hash = PasswordHash::Hash("Secret");
    EXPECT_TRUE(hash.startsWith("$argon2id$v=19$m=8,t=1,p=1$")) << "the cost it was made at, in its text";
    EXPECT_TRUE(PasswordHash::Matches("Secret", hash));
    for (const char* wrong : {"secret", "SECRET", "", "Secre", "Secret ", " Secret", "Secret\n"})
        EXPECT_FALSE(PasswordHash::Matches(wrong, hash)) << '"' << wrong << '"';

    // Letters beyond ASCII count as the letters they are.
    const QString accented = QString::fromUtf8("Gr\u00fc\u00dfe \u20ac");
    const QString accentedHash = PasswordHash::Hash(accented);
    EXPECT_TRUE(PasswordHash::Matches(accented, accentedHash));
    EXPECT_FALSE(PasswordHash::Matches(QString::fromUtf8("Grusse \u20ac"), accentedHash));
    EXPECT_FALSE(PasswordHash::Matches(QString::fromUtf8("Gr\u00fc\u00dfe E"), accentedHash));
}

TEST_F(PasswordHashCheck, ADamagedHashStaysAHashAndRefusesEveryPasswordItsOwnTextToo)
{
    const QString hash = PasswordHash::Hash("Secret");
    QString damaged = hash;
    const qsizetype at = damaged.size() - 3; // inside the digest
    damaged[at] = damaged[at] == 'A' ? 'B' : 'A';
    EXPECT_TRUE(PasswordHash::IsHashed(damaged));
    EXPECT_FALSE(PasswordHash::Matches("Secret", damaged));
    EXPECT_FALSE(PasswordHash::Matches(damaged, damaged));
    QString stored = damaged;
    EXPECT_FALSE(PasswordHash::Accept(damaged, stored));
    EXPECT_EQ(stored, damaged);
}

TEST_F(PasswordHashCheck, AcceptKeepsAStoredHashAndNoPasswordAsTheyAre)
{
    // A hash made at another cost is not made again.
    const QString hash = PasswordHash::Hash("Secret");
    PasswordHash::SetCost(PasswordHash::Interactive);
    QString stored = hash;
    EXPECT_TRUE(PasswordHash::Accept("Secret", stored));
    EXPECT_EQ(stored, hash);
    EXPECT_FALSE(PasswordHash::Accept("secret", stored));
    EXPECT_EQ(stored, hash);

    // No password set: only the empty text matches, and nothing is stored.
    QString none;
    EXPECT_FALSE(PasswordHash::Accept("x", none));
    EXPECT_TRUE(PasswordHash::Accept("", none));
    EXPECT_TRUE(none.isEmpty());
}

} // namespace
