// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contrast of two colours as readability guidelines measure it (WCAG 2): the ratio of their
// relative luminances, each plus 0.05; 1 for equal colours, 21 for black on white. Body text
// wants 4.5 or more.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Tests {

inline double RelativeLuminance(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto linear = [](std::uint8_t byte) {
        const double c = byte / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// Colours as 0xRRGGBB.
inline double ContrastRatio(std::uint32_t a, std::uint32_t b) {
    auto lum = [](std::uint32_t c) {
        return RelativeLuminance(static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                                 static_cast<std::uint8_t>(c));
    };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace Tests
