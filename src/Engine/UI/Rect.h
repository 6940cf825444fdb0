#pragma once
// A rectangle of the logical 1280x720 UI canvas: origin top-left, y down.
#include "Engine/Scene/Vector.h"

namespace Engine::UI {

using Scene::Vector2;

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

// The logical canvas every screen is laid out on; the renderer scales it to the window.
inline constexpr float CanvasWidth = 1280.0f;
inline constexpr float CanvasHeight = 720.0f;

} // namespace Engine::UI
