// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A colony arrives in the warehouse.
// Creat takes one argument per payload member, in order; Clear and construction empty them.
#include <optional>

#include "Game/Event/GameEventArgs.h"
#include "Game/GameFunction/Ant/AntInfo.h"

namespace Game::Event {

class AntAddToInventoryEventArgs final
    : public Engine::Event::Pooled<AntAddToInventoryEventArgs, GameEventArgs> {
  public:
    std::optional<Game::GameFunction::Ant::AntInfo> Info{};

    static AntAddToInventoryEventArgs* Creat(const Game::GameFunction::Ant::AntInfo& info) {
        AntAddToInventoryEventArgs* e = Acquire();
        e->Info = info;
        return e;
    }

    void Clear() override { Info.reset(); }
};

} // namespace Game::Event
