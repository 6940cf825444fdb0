// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The warehouse's saved record: colonies grouped by species (each list in arrival order), box
// counts per type and the counted items. Maps keep insertion order, with a key added after a
// removal taking the removed key's place, as the warehouse screens list them.
#include <cstdint>
#include <vector>

#include "Engine/Core/Dictionary.h"
#include "Game/GameFunction/Ant/AntInfo.h"
#include "Game/GameFunction/GameFunctionData.h"
#include "Game/GameFunction/Inventory/InventoryItem.h"

namespace Game::GameFunction::Inventory {

class InventoryManagerData final : public GameFunctionData {
  public:
    template <class A> void Describe(A& archive) {
        archive.Member("AntMap", AntMap);
        archive.Member("BreedingBoxMap", BreedingBoxMap);
        archive.Member("Items", Items);
    }

    Engine::Core::Dictionary<std::int32_t, std::vector<Ant::AntInfo>> AntMap;
    Engine::Core::Dictionary<std::int32_t, std::int32_t> BreedingBoxMap;
    std::vector<InventoryItem> Items;
};

} // namespace Game::GameFunction::Inventory
