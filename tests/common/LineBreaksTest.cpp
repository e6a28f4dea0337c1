/*
 * Checks that LineBreaks::WithCrLf turns each lone LF, lone CR and CRLF into exactly one CRLF.
 */
#include <gtest/gtest.h>

#include "common/LineBreaks.h"

namespace {

TEST(LineBreaks, EveryKindOfBreakBecomesOneCrLf)
{
    // A CR directly followed by LF is one break, so "\r\n\n\r" reads as CRLF, LF, CR: three
    // breaks.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"one line", "one line"},
        {"a\nb", "a\r\nb"},
        {"a\r\nb", "a\r\nb"},
        {"a\rb", "a\r\nb"},
        {"a\n\nb\r\n", "a\r\n\r\nb\r\n"},
        {"\r\n\n\r", "\r\n\r\n\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineBreaks::WithCrLf(c.text).toStdString(), c.expected) << c.text;
}

} // namespace
