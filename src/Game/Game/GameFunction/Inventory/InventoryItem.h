// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A counted item in the warehouse. Using some of it turns them into boxes, colonies or coins,
// depending on its kind.
#include <cstdint>
#include <optional>

#include "Game/GameFunction/Inventory/InventoryInfo.h"

namespace Game::GameFunction::Inventory {

class InventoryItem {
  public:
    InventoryItem() = default;
    InventoryItem(std::int32_t id, std::int32_t number) : Id(id), Number(number) {}

    // Takes `number` off the count and fires what the kind turns into; an item without a
    // description turns into nothing.
    void Used(std::int32_t number);

    template <class A> void Describe(A& archive) {
        archive.Member("Id", Id);
        archive.Member("Number", Number);
        archive.Member("Info", Info);
    }

    std::int32_t Id = 0;
    std::int32_t Number = 0;
    std::optional<InventoryInfo> Info;
};

} // namespace Game::GameFunction::Inventory
