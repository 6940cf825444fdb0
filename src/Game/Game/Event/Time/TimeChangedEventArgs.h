// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar moved; the head bar redraws the date.
// No payload.
#include "Game/Event/GameEventArgs.h"

namespace Game::Event {

class TimeChangedEventArgs final : public Engine::Event::Pooled<TimeChangedEventArgs, GameEventArgs> {
  public:
    static TimeChangedEventArgs* Creat() {
        TimeChangedEventArgs* e = Acquire();
        return e;
    }

    void Clear() override {}
};

} // namespace Game::Event
