// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A floor of the house and the furniture standing on it. Placement is only checked on request
// (CheckFurnitureLegitimacy); AddFurniture trusts its caller.
#include <cstdint>
#include <vector>

#include "Common/Utils/Runtime/Vectors.h"
#include "Game/House/AABB.h"
#include "Game/House/Furniture.h"

namespace Game::House {

class Floor : public AABB {
  public:
    explicit Floor(Common::Utils::Vector2Int size) : Size(size) {}

    Common::Utils::Vector2Int Size{}; // tiles along x and y

    void AddFurniture(const Furniture& furniture);
    // Removes the first piece with this id; an unknown id does nothing.
    void RemoveFurniture(std::int32_t id);
    // The floor's rectangle must contain the piece, and no corner of a piece already on the
    // floor may lie inside it.
    bool CheckFurnitureLegitimacy(const Furniture& furniture) const;

    const std::vector<Furniture>& Furnitures() const { return furnitures; }

  private:
    std::vector<Furniture> furnitures;
};

} // namespace Game::House
