// SPDX-License-Identifier: GPL-3.0-or-later
#include "Common/Utils/Runtime/PositionTransform.h"

namespace Common::Utils {

const PositionTransform::Matrix4x4& PositionTransform::NormalToIsometricMatrix() {
    // Each inner brace is a column, not a row: the first is where a step along x lands, the second
    // a step along y.
    static const Matrix4x4 m{{
        {2.0f, 1.0f, 0.0f, 0.0f},
        {-2.0f, 1.0f, 0.0f, 0.0f},
        {0.0f, 0.0f, 2.0f, 0.0f},
        {0.0f, 0.0f, 0.0f, 1.0f},
    }};
    return m;
}

// The exact inverse of the matrix above, written out rather than computed so that the round trip
// of whole grid points stays exact in float arithmetic.
const PositionTransform::Matrix4x4& PositionTransform::IsometricToNormalMatrix() {
    static const Matrix4x4 m{{
        {0.25f, -0.25f, 0.0f, 0.0f},
        {0.5f, 0.5f, 0.0f, 0.0f},
        {0.0f, 0.0f, 0.5f, 0.0f},
        {0.0f, 0.0f, 0.0f, 1.0f},
    }};
    return m;
}

// Grid point (3, 1, 0) gives x = 2*3 - 2*1 = 4 and y = 3 + 1 = 4; the inverse matrix takes (4, 4,
// 0) back to x = 1 + 2 = 3 and y = -1 + 2 = 1.
Vector3 PositionTransform::MultiplyPoint(const Matrix4x4& m, const Vector3& p) {
    float out[4];
    for (int r = 0; r < 4; ++r) {
        out[r] = m[0][r] * p.x + m[1][r] * p.y + m[2][r] * p.z + m[3][r];
    }
    // Both fixed matrices yield w = 1, so this matters only for other matrices; a zero w skips the
    // division.
    const float w = out[3] == 0.0f ? 1.0f : 1.0f / out[3];
    return {out[0] * w, out[1] * w, out[2] * w};
}

Vector3 PositionTransform::NormalToIsometric(const Vector3& point) {
    return MultiplyPoint(NormalToIsometricMatrix(), point);
}

// Dropping z loses nothing, because z feeds neither x nor y in the matrix.
Vector2 PositionTransform::NormalToIsometric(float x, float y) {
    const Vector3 r = NormalToIsometric(Vector3{x, y, 0.0f});
    return {r.x, r.y};
}

Vector3 PositionTransform::IsometricToNormal(const Vector3& point) {
    return MultiplyPoint(IsometricToNormalMatrix(), point);
}

Vector2 PositionTransform::IsometricToNormal(float x, float y) {
    const Vector3 r = IsometricToNormal(Vector3{x, y, 0.0f});
    return {r.x, r.y};
}

} // namespace Common::Utils
