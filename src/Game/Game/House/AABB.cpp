// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/House/AABB.h"

namespace Game::House {

// Answers containment and overlap questions from the corners PosMin and PosMax alone, with every
// box test built on CheckContainPoint.
bool AABB::CheckContainPoint(const Common::Utils::Vector2& pos) const {
    const auto min = PosMin();
    const auto max = PosMax();
    return min.x <= pos.x && pos.x <= max.x && min.y <= pos.y && pos.y <= max.y;
}

bool AABB::CheckContainBox(const AABB& box) const {
    return CheckContainPoint(box.PosMin()) && CheckContainPoint(box.PosMax());
}

bool AABB::CheckCrossBox(const AABB& box) const {
    // Against (0,0) to (4,4), a box from (3,3) to (6,6) crosses: one corner is inside, the other
    // outside.
    return CheckContainPoint(box.PosMax()) != CheckContainPoint(box.PosMin());
}

bool AABB::CheckNotCrossBox(const AABB& box) const {
    return !CheckContainBox(box) && !CheckCrossBox(box);
}

} // namespace Game::House
