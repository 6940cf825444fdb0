// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sweep board game ended, with the reason shown to the player.
// Creat takes one argument per payload member, in order; Clear and construction empty them.
#include <string>
#include <utility>

#include "Game/Event/GameEventArgs.h"

namespace Game::Event {

class MiniGameFinishEventArgs final : public Engine::Event::Pooled<MiniGameFinishEventArgs, GameEventArgs> {
  public:
    std::string Reason{};

    static MiniGameFinishEventArgs* Creat(std::string reason) {
        MiniGameFinishEventArgs* e = Acquire();
        e->Reason = std::move(reason);
        return e;
    }

    void Clear() override { Reason.clear(); }
};

} // namespace Game::Event
