// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace Engine::Render {

// Fits a fixed logical canvas into an output of some other size and converts points between the
// two. Resize derives one scale and one centred viewport from the clamped sizes, and the
// conversions read them, so it has to run again whenever the output or window changes. The
// constructor starts with output and window equal to the canvas, which gives scale 1 and no bars.
Letterbox::Letterbox(int logicalWidth, int logicalHeight)
    : m_logicalW(std::max(1, logicalWidth)), m_logicalH(std::max(1, logicalHeight)) {
    Resize(m_logicalW, m_logicalH, m_logicalW, m_logicalH);
}

void Letterbox::Resize(int outputWidth, int outputHeight, int windowWidth, int windowHeight) {
    // A minimised window reports zero; keep a usable 1-pixel canvas rather than dividing by zero.
    m_outputW = std::max(1, outputWidth);
    m_outputH = std::max(1, outputHeight);
    m_windowW = std::max(1, windowWidth);
    m_windowH = std::max(1, windowHeight);
    // The smaller ratio wins so that both sides fit: 1280x720 in 1920x1200 gives min(1.5, 1.67) =
    // 1.5, a 1920x1080 viewport and bars of 60 pixels above and below.
    m_scale = std::min(static_cast<float>(m_outputW) / static_cast<float>(m_logicalW),
                       static_cast<float>(m_outputH) / static_cast<float>(m_logicalH));
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(m_logicalW) * m_scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(m_logicalH) * m_scale)));
    m_viewport = {(m_outputW - w) / 2, (m_outputH - h) / 2, w, h};
}

Vector2 Letterbox::LogicalToPixel(Vector2 logical) const {
    return {static_cast<float>(m_viewport.x) + logical.x * m_scale,
            static_cast<float>(m_viewport.y) + logical.y * m_scale};
}

Vector2 Letterbox::PixelToLogical(Vector2 pixel) const {
    return {(pixel.x - static_cast<float>(m_viewport.x)) / m_scale,
            (pixel.y - static_cast<float>(m_viewport.y)) / m_scale};
}

Vector2 Letterbox::WindowToLogical(Vector2 windowPoint) const {
    // Points become pixels per axis first, because the viewport is measured in output pixels.
    const float sx = static_cast<float>(m_outputW) / static_cast<float>(m_windowW);
    const float sy = static_cast<float>(m_outputH) / static_cast<float>(m_windowH);
    return PixelToLogical({windowPoint.x * sx, windowPoint.y * sy});
}

Vector2 Letterbox::NormalizedToLogical(Vector2 normalized) const {
    return PixelToLogical(
        {normalized.x * static_cast<float>(m_outputW), normalized.y * static_cast<float>(m_outputH)});
}

bool Letterbox::ContainsLogical(Vector2 logical) const {
    // The right and bottom edges are outside: x = 1280 is not on a canvas 1280 wide.
    return logical.x >= 0.0f && logical.y >= 0.0f && logical.x < static_cast<float>(m_logicalW) &&
           logical.y < static_cast<float>(m_logicalH);
}

} // namespace Engine::Render
