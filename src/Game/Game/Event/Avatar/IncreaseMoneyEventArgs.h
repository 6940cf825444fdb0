// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Coins to add to the purse.
// Creat takes one argument per payload member, in order; Clear and construction empty them.
#include <cstdint>

#include "Game/Event/GameEventArgs.h"

namespace Game::Event {

class IncreaseMoneyEventArgs final : public Engine::Event::Pooled<IncreaseMoneyEventArgs, GameEventArgs> {
  public:
    std::int32_t Number{};

    static IncreaseMoneyEventArgs* Creat(std::int32_t number) {
        IncreaseMoneyEventArgs* e = Acquire();
        e->Number = number;
        return e;
    }

    void Clear() override { Number = 0; }
};

} // namespace Game::Event
