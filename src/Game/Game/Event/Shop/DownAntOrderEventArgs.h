// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player withdraws their own colony order.
// Creat takes one argument per payload member, in order; Clear and construction empty them.
#include <memory>
#include <utility>

#include "Game/Event/GameEventArgs.h"

namespace Game::GameFunction::Shop {
class AntOrder;
class BreedingBoxOrder;
} // namespace Game::GameFunction::Shop

namespace Game::Event {

class DownAntOrderEventArgs final : public Engine::Event::Pooled<DownAntOrderEventArgs, GameEventArgs> {
  public:
    std::shared_ptr<Game::GameFunction::Shop::AntOrder> Order{};

    static DownAntOrderEventArgs* Creat(std::shared_ptr<Game::GameFunction::Shop::AntOrder> order) {
        DownAntOrderEventArgs* e = Acquire();
        e->Order = std::move(order);
        return e;
    }

    void Clear() override { Order.reset(); }
};

} // namespace Game::Event
