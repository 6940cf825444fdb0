/*
 * Converts float colour channels to bytes, rounding to nearest.
 */
#include "Engine/Render/Color.h"

namespace Engine::Render {

namespace {
std::uint8_t ToByte(float v) {
    // Written negated so that NaN also gives 0.
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}
} // namespace

Color Color::FromFloats(float r, float g, float b, float a) {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

} // namespace Engine::Render
