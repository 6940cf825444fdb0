// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logical 1280x720 landscape canvas fitted into the window's drawable area: uniform scale,
// centred, bars on the two sides that do not fit. Three coordinate spaces meet here:
//   output pixels   what the renderer draws into (HiDPI: more than the window's points)
//   logical canvas  1280x720, origin top-left, y down: what drawing code and layouts use
//   screen          1280x720, origin bottom-left, y up: what input, the camera and the game
//                   logic use (a drag upwards has a positive y offset)
// Window points (mouse) and normalised window positions (touch) map into all of them.
#include "Engine/Scene/Rect.h"
#include "Engine/Scene/Vector.h"

namespace Engine::Render {

using Engine::Scene::PixelRect;
using Engine::Scene::Vector2;

class Letterbox {
  public:
    static constexpr int DefaultWidth = 1280;
    static constexpr int DefaultHeight = 720;

    Letterbox(int logicalWidth = DefaultWidth, int logicalHeight = DefaultHeight);

    // Output size in pixels, window size in points (they differ on HiDPI displays).
    void Resize(int outputWidth, int outputHeight, int windowWidth, int windowHeight);

    int LogicalWidth() const { return m_logicalW; }
    int LogicalHeight() const { return m_logicalH; }
    int OutputWidth() const { return m_outputW; }
    int OutputHeight() const { return m_outputH; }
    // Output pixels per logical pixel.
    float Scale() const { return m_scale; }
    // Where the canvas lands, in output pixels.
    PixelRect Viewport() const { return m_viewport; }

    Vector2 LogicalToPixel(Vector2 logical) const;
    Vector2 PixelToLogical(Vector2 pixel) const;
    Vector2 WindowToLogical(Vector2 windowPoint) const;
    Vector2 NormalizedToLogical(Vector2 normalized) const;
    Vector2 LogicalToScreen(Vector2 logical) const {
        return {logical.x, static_cast<float>(m_logicalH) - logical.y};
    }
    Vector2 ScreenToLogical(Vector2 screen) const {
        return {screen.x, static_cast<float>(m_logicalH) - screen.y};
    }
    bool ContainsLogical(Vector2 logical) const;

  private:
    int m_logicalW;
    int m_logicalH;
    int m_outputW = 0;
    int m_outputH = 0;
    int m_windowW = 0;
    int m_windowH = 0;
    float m_scale = 1.0f;
    PixelRect m_viewport;
};

} // namespace Engine::Render
