// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The collection trip allowance was written.
// No payload.
#include "Game/Event/GameEventArgs.h"

namespace Game::Event {

class MiniGameTimeUsedEventArgs final
    : public Engine::Event::Pooled<MiniGameTimeUsedEventArgs, GameEventArgs> {
  public:
    static MiniGameTimeUsedEventArgs* Creat() {
        MiniGameTimeUsedEventArgs* e = Acquire();
        return e;
    }

    void Clear() override {}
};

} // namespace Game::Event
