// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Days passed on the calendar (the next-week button passes 7).
// Creat takes one argument per payload member, in order; Clear and construction empty them.
#include <cstdint>

#include "Game/Event/GameEventArgs.h"

namespace Game::Event {

class TimePassedEventArgs final : public Engine::Event::Pooled<TimePassedEventArgs, GameEventArgs> {
  public:
    std::int32_t Days{};

    static TimePassedEventArgs* Creat(std::int32_t days) {
        TimePassedEventArgs* e = Acquire();
        e->Days = days;
        return e;
    }

    void Clear() override { Days = 0; }
};

} // namespace Game::Event
