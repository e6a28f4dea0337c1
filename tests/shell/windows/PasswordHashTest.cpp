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

} // namespace
