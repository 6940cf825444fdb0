// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Maps floor-grid ("normal") coordinates to the isometric view and back. A step along x is drawn
// as (2, 1), a step along y as (-2, 1) and one layer up the (1, 1) diagonal as (0, 2), so the view
// and the tap handling share one pair of fixed matrices.
#include <array>

#include "Common/Utils/Runtime/Vectors.h"

namespace Common::Utils {

class PositionTransform {
  public:
    // Column-major 4x4: Columns[c][r].
    using Matrix4x4 = std::array<std::array<float, 4>, 4>;

    static const Matrix4x4& NormalToIsometricMatrix();
    static const Matrix4x4& IsometricToNormalMatrix();

    static Vector3 NormalToIsometric(const Vector3& point);
    static Vector2 NormalToIsometric(float x, float y);
    static Vector3 IsometricToNormal(const Vector3& point);
    static Vector2 IsometricToNormal(float x, float y);

    // A full point transform (w = 1, then division by the resulting w).
    static Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& point);
};

} // namespace Common::Utils
