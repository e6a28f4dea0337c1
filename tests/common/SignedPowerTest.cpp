/*
 * Tests SignedPower, which raises a base to a real exponent and keeps a sign for negative bases,
 * and TrySignedPower, which reports failure instead of giving 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/SignedPower.h"

namespace {

TEST(SignedPower, FollowsItsRulesInOrder)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A negative base raises its magnitude to the exponent, then takes the sign from the exponent
    // rounded half to even. Results beyond the double range, and any NaN input, give 0.
    const struct {
        double base, exponent, power;
    } cases[] = {
        {0, 0, 1},         {0, -2, 0},     {5, 0, 1},        {2, 10, 1024},     {4, 0.5, 2},
        {-2, 3, -8},       {-2, 2, 4},     {-2, 2.6, -6.0629}, // 2.6 rounds to 3: odd
        {-2, 2.5, 5.6569}, // 2.5 rounds to 2, the even one
        {-2, 3.5, 11.3137}, // 3.5 rounds to 4
        {-2, -1.5, 0.35355}, // -1.5 rounds to -2
        {-2, -2.5, 0.17678}, // -2.5 rounds to -2
        {1.05, -12, 0.55684},
        {10, 400, 0},     {1e300, 2, 0},  {-10, 401, 0}, // overflow
        {nan, 2, 0},       {2, nan, 0},
    };
    for (const auto& c : cases) {
        const double power = SignedPower(c.base, c.exponent);
        // The tolerance is relative, 5e-5 of the expected magnitude, with 5e-5 as the floor near
        // zero.
        EXPECT_NEAR(power, c.power, 5e-5 * std::max(1.0, std::fabs(c.power))) << c.base << "^" << c.exponent;
        double checked = 12345;
        const bool ok = TrySignedPower(c.base, c.exponent, checked);
        // Try succeeds exactly when the power is non-zero or the base is zero, so 0^-2 succeeds
        // with 0 while overflow and NaN fail.
        EXPECT_EQ(ok, c.power != 0 || c.base == 0) << c.base << "^" << c.exponent;
        if (ok)
            EXPECT_EQ(checked, power);
        else
            EXPECT_EQ(checked, 12345) << "a failed power leaves the result alone";
    }
}

TEST(SignedPower, UnderflowIsZeroWithoutFailing)
{
    double result = -1;
    // 10^-400 is below the smallest double and comes out as 0, yet unlike overflow it counts as
    // success.
    EXPECT_TRUE(TrySignedPower(10, -400, result));
    EXPECT_EQ(result, 0);
}

} // namespace
