// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player asked to leave the game for the main menu.
// No payload.
#include "Game/Event/GameEventArgs.h"

namespace Game::Event {

class GoToMainMenuEventArgs final : public Engine::Event::Pooled<GoToMainMenuEventArgs, GameEventArgs> {
  public:
    static GoToMainMenuEventArgs* Creat() {
        GoToMainMenuEventArgs* e = Acquire();
        return e;
    }

    void Clear() override {}
};

} // namespace Game::Event
