// SPDX-License-Identifier: GPL-3.0-or-later
#include "Common/Utils/Runtime/Saturating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace Common::Utils;

// Pins down the int32 helpers that clamp to the nearest bound where plain C++ arithmetic would
// overflow or a cast would be undefined. Conversions from floating point drop the fraction toward
// zero and turn NaN into 0, while sums, differences and products stop at Int32Max or Int32Min.
TEST(SaturatingTest, FloatConversionTruncatesAndSaturates) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The rows sit on both sides of each bound: 2147483647.9 still truncates to Int32Max, while
    // 2147483648.0 is one too many and is clamped to it.
    struct Case {
        double value;
        std::int32_t expected;
    } cases[] = {
        {0.0, 0},
        {-0.93, 0},
        {4.5, 4},
        {-2.8, -2},
        {2147483647.0, Int32Max},
        {2147483647.9, Int32Max},
        {2147483648.0, Int32Max},
        {1e20, Int32Max},
        {-2147483648.0, Int32Min},
        {-2147483648.9, Int32Min},
        {-1e20, Int32Min},
        {inf, Int32Max},
        {-inf, Int32Min},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaturateToInt32(c.value), c.expected) << c.value;
    EXPECT_EQ(SaturateToInt32(nan), 0);
    EXPECT_EQ(SaturateToInt32(static_cast<double>(nan)), 0);
    // The f suffix passes a float rather than a double, so float arguments are covered with values
    // past both bounds.
    EXPECT_EQ(SaturateToInt32(3e9f), Int32Max);
    EXPECT_EQ(SaturateToInt32(-3e9f), Int32Min);
}

TEST(SaturatingTest, SumsAndProductsStickAtTheBounds) {
    EXPECT_EQ(SaturatingAdd(Int32Max, 1), Int32Max);
    EXPECT_EQ(SaturatingAdd(Int32Min, -1), Int32Min);
    EXPECT_EQ(SaturatingAdd(5000, -7000), -2000);
    EXPECT_EQ(SaturatingSub(Int32Min, 1), Int32Min);
    // 0 - Int32Min would be 2147483648, one more than Int32Max.
    EXPECT_EQ(SaturatingSub(0, Int32Min), Int32Max);
    EXPECT_EQ(SaturatingMul(100000, 100000), Int32Max);
    EXPECT_EQ(SaturatingMul(-100000, 100000), Int32Min);
    EXPECT_EQ(SaturatingMul(10, 500), 5000);
    EXPECT_EQ(SaturateToInt32(static_cast<std::int64_t>(1) << 40), Int32Max);
}

} // namespace
