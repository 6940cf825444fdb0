#pragma once
// Plain value vectors of the floor grid and the board: 32-bit float points for positions in
// grid units, integer pairs for tiles and cells. No engine type, so the model stays SDL-free.
#include <cstdint>

namespace Common::Utils {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    friend bool operator==(const Vector3&, const Vector3&) = default;
};

struct Vector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

} // namespace Common::Utils
