// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A prize cell of the sweep board opened.
// Creat takes one argument per payload member, in order; Clear and construction empty them.
#include <cstdint>

#include "Game/Event/GameEventArgs.h"

namespace Game::Event {

class GetBlockPrizeEventArgs final : public Engine::Event::Pooled<GetBlockPrizeEventArgs, GameEventArgs> {
  public:
    std::int32_t PrizeId{};

    static GetBlockPrizeEventArgs* Creat(std::int32_t prizeId) {
        GetBlockPrizeEventArgs* e = Acquire();
        e->PrizeId = prizeId;
        return e;
    }

    void Clear() override { PrizeId = 0; }
};

} // namespace Game::Event
