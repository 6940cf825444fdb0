// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Description of an item kind. CustomData is coins per unit for money, the box type for boxes.
#include <cstdint>
#include <string>

#include "Game/GameFunction/Inventory/InventoryItemType.h"

namespace Game::GameFunction::Inventory {

struct InventoryInfo {
    std::string Msg;
    InventoryItemType ItemType = InventoryItemType::None;
    std::int32_t CustomData = 0;

    template <class A> void Describe(A& archive) {
        archive.Member("Msg", Msg);
        archive.Member("ItemType", ItemType);
        archive.Member("CustomData", CustomData);
    }
};

} // namespace Game::GameFunction::Inventory
