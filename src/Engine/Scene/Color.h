// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour of everything drawn (sprites, camera backgrounds, UI graphics, rich text): four
// channels from 0 to 1, as templates and layouts write them (grey is 0.5). SDL takes bytes, so the
// drawing code asks for R8()..A8() at the last moment.
#include <cstdint>

namespace Engine::Scene {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Each channel as a byte, clamped (a colour outside 0..1 never wraps around).
    std::uint8_t R8() const { return ToByte(r); }
    std::uint8_t G8() const { return ToByte(g); }
    std::uint8_t B8() const { return ToByte(b); }
    std::uint8_t A8() const { return ToByte(a); }

    friend bool operator==(const Color&, const Color&) = default;

  private:
    static std::uint8_t ToByte(float v) {
        if (!(v > 0.0f)) return 0; // NaN too
        if (v >= 1.0f) return 255;
        return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
    }
};

} // namespace Engine::Scene
