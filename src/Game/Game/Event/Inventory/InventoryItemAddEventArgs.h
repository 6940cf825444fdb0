// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counted items arrive in the warehouse.
// Creat takes one argument per payload member, in order; Clear and construction empty them.
#include <cstdint>

#include "Game/Event/GameEventArgs.h"

namespace Game::Event {

class InventoryItemAddEventArgs final
    : public Engine::Event::Pooled<InventoryItemAddEventArgs, GameEventArgs> {
  public:
    std::int32_t ItemId{};
    std::int32_t ItemNumber{};

    static InventoryItemAddEventArgs* Creat(std::int32_t itemId, std::int32_t itemNumber) {
        InventoryItemAddEventArgs* e = Acquire();
        e->ItemId = itemId;
        e->ItemNumber = itemNumber;
        return e;
    }

    void Clear() override {
        ItemId = 0;
        ItemNumber = 0;
    }
};

} // namespace Game::Event
