// SPDX-License-Identifier: GPL-3.0-or-later
#include "Common/Utils/Runtime/StringUtility.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using Common::Utils::StringUtility;

// Pins down how amounts and day counts are turned into display text. Case pairs an input with its
// exact text and is shared by the table-driven tests below, which compare the returned string as a
// whole, units and padding included.
struct Case {
    std::int32_t value;
    const char* text;
};

TEST(StringUtilityTest, DigitalSimplifyShortensAmounts) {
    // The amount is divided by its unit, rounded to three decimals and stripped of trailing zeros:
    // 1234567 / 1000000 = 1.234567 gives "1.235M", and 1999999 rounds to 2.000 and prints as "2M".
    // The unit is picked by magnitude, so negative amounts shorten in the same way.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {-999, "-999"},
        {1000, "1K"},
        {1500, "1.5K"},
        {12345, "12.345K"},
        {999999, "999.999K"},
        {1000000, "1M"},
        {1999999, "2M"},
        {1234567, "1.235M"},
        {1000500, "1.001M"}, // a stored 1.0004999... still rounds as the decimal half
        {1000499, "1M"},
        {999999999, "1000M"}, // rounding may reach the next unit's bound; the row stays M
        {2147483647, "2.147G"},
        {-1500, "-1.5K"},
        {5000, "5K"},
        {std::numeric_limits<std::int32_t>::min(), "-2.147G"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtility::DigitalSimplify(c.value), c.text) << c.value;
}

TEST(StringUtilityTest, CountTextIsExactUpToSixDigitsAndShortFromAMillion) {
    // 1500 stays "1500" here, where DigitalSimplify gives "1.5K"; from a million on, both give the
    // same text.
    const Case cases[] = {
        {0, "0"},
        {40, "40"},
        {1500, "1500"},
        {999999, "999999"},
        {-999999, "-999999"},
        {1000000, "1M"},
        {1234567, "1.235M"},
        {2147483647, "2.147G"},
        {std::numeric_limits<std::int32_t>::min(), "-2.147G"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtility::CountText(c.value), c.text) << c.value;
}

TEST(StringUtilityTest, IntToDataPadsYearMonthDay) {
    // A year counts 360 days and a month 30, so 364 is 1 year, 0 months and 4 days, and 35 is 1
    // month and 5 days. Months and days start at zero, and a minus sign comes on top of the two
    // padded digits.
    const Case cases[] = {
        {0, "00年00月00日"},  {7, "00年00月07日"},   {28, "00年00月28日"},     {35, "00年01月05日"},
        {30, "00年01月00日"}, {364, "01年00月04日"}, {36000, "100年00月00日"}, {-5, "00年00月-05日"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtility::IntToData(c.value), c.text) << c.value;
}

TEST(StringUtilityTest, IntToDataHandlesTheInt32Bounds) {
    // 2147483647 = 5965232 years, 4 months (of the truncated day count) and 7 days.
    EXPECT_EQ(StringUtility::IntToData(std::numeric_limits<std::int32_t>::max()), "5965232年04月07日");
    // -2147483648 is -(5965232 * 360 + 4 * 30 + 8), and each part carries its own sign. Negating
    // the value first would overflow, as int32 has no positive counterpart.
    EXPECT_EQ(StringUtility::IntToData(std::numeric_limits<std::int32_t>::min()), "-5965232年-04月-08日");
}

} // namespace
