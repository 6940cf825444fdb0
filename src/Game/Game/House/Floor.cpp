// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/House/Floor.h"

#include <algorithm>

namespace Game::House {

// Stores copies of the furniture in the order added, and checks a placement without changing the
// floor.
void Floor::AddFurniture(const Furniture& furniture) {
    furnitures.push_back(furniture);
}

void Floor::RemoveFurniture(std::int32_t id) {
    auto it = std::find_if(furnitures.begin(), furnitures.end(),
                           [id](const Furniture& f) { return f.InstanceId == id; });
    if (it != furnitures.end()) furnitures.erase(it);
}

bool Floor::CheckFurnitureLegitimacy(const Furniture& furniture) const {
    if (!CheckContainBox(furniture)) return false;
    // An empty floor passes. Bounds are inclusive, so a new piece from (0,0) to (2,2) is refused
    // beside one from (2,0) to (4,2).
    return std::all_of(furnitures.begin(), furnitures.end(),
                       [&](const Furniture& placed) { return furniture.CheckNotCrossBox(placed); });
}

} // namespace Game::House
