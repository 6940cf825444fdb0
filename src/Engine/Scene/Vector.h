// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small value vectors for scene positions, scales and screen points. Plain floats, no SIMD: the
// house has a few hundred objects and clarity wins.
#include <cmath>

namespace Engine::Scene {

// Has no constructors, so the operators below can return a plain brace list of two floats.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    // Compares each float exactly, with no tolerance: two points that differ by a rounding error
    // are unequal, and a NaN equals nothing.
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // Leaving out z puts the point on the z = 0 plane, so {3, 4} becomes (3, 4, 0).
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vector2 can be passed wherever a Vector3 is expected; its z becomes 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    // Drops z: going from Vector2 to Vector3 and back changes nothing, but a Vector3 sent through
    // here loses its depth.
    constexpr Vector2 XY() const { return {x, y}; }
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) = default;
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }

    // Component-wise product, the way scales combine.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // The neutral value for Scale: Scale(v, One()) is v, whereas a default Vector3 is all zeros
    // and would flatten it.
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
};

} // namespace Engine::Scene
