// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An axis-aligned rectangle on the floor grid: the shared base of floors, furniture and the
// house view's entity records. All tests treat the bounds as inclusive.
#include "Common/Utils/Runtime/Vectors.h"

namespace Game::House {

class AABB {
  public:
    virtual ~AABB() = default;

    Common::Utils::Vector2 RootPosition{};
    float Weight = 0.0f; // extent along y
    float Length = 0.0f; // extent along x

    Common::Utils::Vector2 PosMin() const { return RootPosition; }
    Common::Utils::Vector2 PosMax() const { return {RootPosition.x + Length, RootPosition.y + Weight}; }

    bool CheckContainPoint(const Common::Utils::Vector2& pos) const;
    bool CheckContainBox(const AABB& box) const;
    // Exactly one corner of box lies in this rectangle.
    bool CheckCrossBox(const AABB& box) const;
    // Neither corner of box lies in this rectangle.
    bool CheckNotCrossBox(const AABB& box) const;

  protected:
    AABB() = default;
    AABB(const AABB&) = default;
    AABB& operator=(const AABB&) = default;
};

} // namespace Game::House
