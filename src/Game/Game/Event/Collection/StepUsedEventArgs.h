// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A step of the sweep board was spent.
// No payload.
#include "Game/Event/GameEventArgs.h"

namespace Game::Event {

class StepUsedEventArgs final : public Engine::Event::Pooled<StepUsedEventArgs, GameEventArgs> {
  public:
    static StepUsedEventArgs* Creat() {
        StepUsedEventArgs* e = Acquire();
        return e;
    }

    void Clear() override {}
};

} // namespace Game::Event
