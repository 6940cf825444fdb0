// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asks the market to renew its orders.
// No payload.
#include "Game/Event/GameEventArgs.h"

namespace Game::Event {

class UpdateShopOrderEventArgs final : public Engine::Event::Pooled<UpdateShopOrderEventArgs, GameEventArgs> {
  public:
    static UpdateShopOrderEventArgs* Creat() {
        UpdateShopOrderEventArgs* e = Acquire();
        return e;
    }

    void Clear() override {}
};

} // namespace Game::Event
