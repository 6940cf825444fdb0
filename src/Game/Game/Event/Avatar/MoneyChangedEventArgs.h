// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The purse changed; the head bar redraws it.
// No payload.
#include "Game/Event/GameEventArgs.h"

namespace Game::Event {

class MoneyChangedEventArgs final : public Engine::Event::Pooled<MoneyChangedEventArgs, GameEventArgs> {
  public:
    static MoneyChangedEventArgs* Creat() {
        MoneyChangedEventArgs* e = Acquire();
        return e;
    }

    void Clear() override {}
};

} // namespace Game::Event
