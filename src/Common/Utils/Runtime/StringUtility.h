// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text forms of the player's numbers: the shortened amount of coins (1.5K) and the calendar
// date (00年01月07日) that the head bar and the market rows show.
#include <array>
#include <cstdint>
#include <string>

namespace Common::Utils {

class StringUtility {
  public:
    // The date of day `value`: 360-day years of twelve 30-day months, all counted from 0,
    // each number at least two digits.
    static std::string IntToData(std::int32_t value);
    // Its year, month and day as IntToData writes them, for a date in another language's order.
    static std::array<std::string, 3> DateParts(std::int32_t value);

    // The amount with a K/M/G/T/KT suffix and at most three decimals (rounded half away from
    // zero); below 1000 the plain number.
    static std::string DigitalSimplify(std::int32_t value);

    // A count as a list row shows it: the plain number up to six digits; from a million on,
    // the short form of DigitalSimplify, so that it keeps to its place beside the row's buttons.
    static std::string CountText(std::int32_t value);
};

} // namespace Common::Utils
