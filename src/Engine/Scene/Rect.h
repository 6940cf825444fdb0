// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rectangles of the drawing code. Rect is in logical canvas units (UI layouts, the renderer's
// destinations and clips: origin top-left, y down); PixelRect is in whole pixels (the letterbox's
// viewport in output pixels, a sprite's source part in texture pixels).
#include "Engine/Scene/Vector.h"

namespace Engine::Scene {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr float XMax() const { return x + w; }
    constexpr float YMax() const { return y + h; }
    constexpr Vector2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

} // namespace Engine::Scene
