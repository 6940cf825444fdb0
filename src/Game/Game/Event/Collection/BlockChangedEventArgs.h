// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A cell of the sweep board opened.
// Creat takes one argument per payload member, in order; Clear and construction empty them.
#include "Common/Utils/Runtime/Vectors.h"
#include "Game/Event/GameEventArgs.h"

namespace Game::Event {

class BlockChangedEventArgs final : public Engine::Event::Pooled<BlockChangedEventArgs, GameEventArgs> {
  public:
    Common::Utils::Vector2Int Position{};

    static BlockChangedEventArgs* Creat(Common::Utils::Vector2Int position) {
        BlockChangedEventArgs* e = Acquire();
        e->Position = position;
        return e;
    }

    void Clear() override { Position = {}; }
};

} // namespace Game::Event
