#pragma once
// A drawing colour in bytes, as SDL takes it. Template files write colours as 0..1 floats.
#include <cstdint>

namespace Engine::Render {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color White() { return {255, 255, 255, 255}; }
    static constexpr Color Black() { return {0, 0, 0, 255}; }
    // Clamped: out-of-range or NaN channels never wrap.
    static Color FromFloats(float r, float g, float b, float a = 1.0f);
};

} // namespace Engine::Render
