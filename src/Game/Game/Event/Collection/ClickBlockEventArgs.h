// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player tapped a cell of the sweep board.
// Creat takes one argument per payload member, in order; Clear and construction empty them.
#include "Common/Utils/Runtime/Vectors.h"
#include "Game/Event/GameEventArgs.h"

namespace Game::Event {

class ClickBlockEventArgs final : public Engine::Event::Pooled<ClickBlockEventArgs, GameEventArgs> {
  public:
    Common::Utils::Vector2Int Position{};

    static ClickBlockEventArgs* Creat(Common::Utils::Vector2Int position) {
        ClickBlockEventArgs* e = Acquire();
        e->Position = position;
        return e;
    }

    void Clear() override { Position = {}; }
};

} // namespace Game::Event
