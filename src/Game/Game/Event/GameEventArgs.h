// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of all the game's events. Each event class derives through
// Engine::Event::Pooled<Self, GameEventArgs>, which gives it its EventId and its pool: `Creat`
// takes an object from the pool and sets the payload; after delivery the pool calls Clear().
#include "Engine/Event/EventArgs.h"

namespace Game::Event {

class GameEventArgs : public Engine::Event::EventArgs {
  public:
    ~GameEventArgs() override = default;
};

} // namespace Game::Event
