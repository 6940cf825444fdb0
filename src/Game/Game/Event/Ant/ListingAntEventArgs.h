// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player lists a warehouse colony for sale.
// Creat takes one argument per payload member, in order; Clear and construction empty them.
#include <optional>

#include "Game/Event/GameEventArgs.h"
#include "Game/GameFunction/Ant/AntInfo.h"

namespace Game::Event {

class ListingAntEventArgs final : public Engine::Event::Pooled<ListingAntEventArgs, GameEventArgs> {
  public:
    std::optional<Game::GameFunction::Ant::AntInfo> Info{};

    static ListingAntEventArgs* Creat(const Game::GameFunction::Ant::AntInfo& info) {
        ListingAntEventArgs* e = Acquire();
        e->Info = info;
        return e;
    }

    void Clear() override { Info.reset(); }
};

} // namespace Game::Event
