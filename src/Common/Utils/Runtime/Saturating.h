// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saturating conversions and sums for the game's 32-bit counts, prices and money.
//
// C++ leaves a float-to-int conversion outside the target range, and a signed sum that
// overflows, undefined. Every count the game computes (colony growth, prices, the purse, box
// counts) goes through these instead: results beyond the int32 range stick at its bounds and a
// NaN becomes 0, so a runaway colony or a huge order can never corrupt the state.
#include <cstdint>
#include <limits>

namespace Common::Utils {

inline constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

// Truncates toward zero, like a plain cast, but saturates out of range; NaN gives 0.
constexpr std::int32_t SaturateToInt32(double value) noexcept {
    if (value != value) return 0;
    if (value >= 2147483648.0) return Int32Max;
    if (value <= -2147483649.0) return Int32Min;
    return static_cast<std::int32_t>(value);
}

constexpr std::int32_t SaturateToInt32(float value) noexcept {
    return SaturateToInt32(static_cast<double>(value));
}

constexpr std::int32_t SaturateToInt32(std::int64_t value) noexcept {
    if (value > Int32Max) return Int32Max;
    if (value < Int32Min) return Int32Min;
    return static_cast<std::int32_t>(value);
}

constexpr std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) noexcept {
    return SaturateToInt32(static_cast<std::int64_t>(a) + b);
}

constexpr std::int32_t SaturatingSub(std::int32_t a, std::int32_t b) noexcept {
    return SaturateToInt32(static_cast<std::int64_t>(a) - b);
}

constexpr std::int32_t SaturatingMul(std::int32_t a, std::int32_t b) noexcept {
    return SaturateToInt32(static_cast<std::int64_t>(a) * b);
}

} // namespace Common::Utils
