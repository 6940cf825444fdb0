// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Platform/WindowPlacement.h"

#include <algorithm>
#include <cstdint>

namespace Engine::Platform {

namespace {

// Fits a remembered window rectangle onto one of the given displays. Overlap measures the area
// shared with a display, and ClampedTo picks the display with the largest, then clamps size before
// position. Edges are summed in 64 bits because a kept x plus width could overflow int.
std::int64_t Overlap(const WindowPlacement& p, const DisplayArea& d) {
    const std::int64_t w = std::min<std::int64_t>(std::int64_t{p.x} + p.width, std::int64_t{d.x} + d.w) -
                           std::max<std::int64_t>(p.x, d.x);
    const std::int64_t h = std::min<std::int64_t>(std::int64_t{p.y} + p.height, std::int64_t{d.y} + d.h) -
                           std::max<std::int64_t>(p.y, d.y);
    return w > 0 && h > 0 ? w * h : 0;
}

} // namespace

WindowPlacement WindowPlacement::ClampedTo(const std::vector<DisplayArea>& displays) const {
    WindowPlacement p = *this;
    if (displays.empty()) return p;
    const DisplayArea* best = &displays.front();
    std::int64_t bestOverlap = 0;
    for (const DisplayArea& d : displays) {
        const std::int64_t o = Overlap(*this, d);
        // Strictly greater, so a tie keeps the earlier display and no overlap leaves the first.
        if (o > bestOverlap) {
            bestOverlap = o;
            best = &d;
        }
    }
    const DisplayArea& d = *best;
    p.width = std::clamp(p.width, std::min(MinWidth, d.w), std::max(d.w, 1));
    p.height = std::clamp(p.height, std::min(MinHeight, d.h), std::max(d.h, 1));
    // Uses the width already clamped: 1500 wide at x 1000 on a 1920-wide display at 0 moves to x
    // 420.
    p.x = static_cast<int>(std::clamp<std::int64_t>(p.x, d.x, std::int64_t{d.x} + d.w - p.width));
    p.y = static_cast<int>(std::clamp<std::int64_t>(p.y, d.y, std::int64_t{d.y} + d.h - p.height));
    return p;
}

} // namespace Engine::Platform
