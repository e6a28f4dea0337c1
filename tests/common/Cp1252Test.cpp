/*
 * Checks the Windows-1252 conversion both ways. Decode maps the page's extra bytes, such as 0x80
 * and 0x93, to their Unicode characters, encode maps them back, and canEncode tells whether a
 * string fits without loss.
 */
#include <gtest/gtest.h>

#include "common/Cp1252.h"

namespace {

TEST(Cp1252, DecodesTheWindowsCharactersAndEveryByteRoundTrips)
{
    EXPECT_EQ(Cp1252::decode(QByteArray("\x80 \x93x\x94 caf\xE9 \x85")), QString::fromUtf8("€ “x” café …"));
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    // Decoding all 256 bytes and encoding the result must give the same bytes, so no byte value is
    // lost on its way through a QString.
    EXPECT_EQ(Cp1252::encode(Cp1252::decode(all)), all);
}

TEST(Cp1252, EncodesWhatFitsAndMarksTheRest)
{
    const QString fits = QString::fromUtf8("Œuvre – 5 € ©");
    EXPECT_TRUE(Cp1252::canEncode(fits));
    EXPECT_EQ(Cp1252::encode(fits), QByteArray("\x8Cuvre \x96 5 \x80 \xA9"));

    const QString greek = QString::fromUtf8("αβ x \U0001F600");
    EXPECT_FALSE(Cp1252::canEncode(greek));
    // Each character outside the page becomes one '?'. The emoji is two UTF-16 units, yet it still
    // gives a single '?'.
    EXPECT_EQ(Cp1252::encode(greek), QByteArray("?? x ?"));
    EXPECT_FALSE(Cp1252::canEncode(QString(QChar(0x80)))); // a control character the page lacks
}

} // namespace
