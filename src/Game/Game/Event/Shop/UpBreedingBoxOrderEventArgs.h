// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A box order goes on sale.
// Creat takes one argument per payload member, in order; Clear and construction empty them.
#include <memory>
#include <utility>

#include "Game/Event/GameEventArgs.h"

namespace Game::GameFunction::Shop {
class AntOrder;
class BreedingBoxOrder;
} // namespace Game::GameFunction::Shop

namespace Game::Event {

class UpBreedingBoxOrderEventArgs final
    : public Engine::Event::Pooled<UpBreedingBoxOrderEventArgs, GameEventArgs> {
  public:
    std::shared_ptr<Game::GameFunction::Shop::BreedingBoxOrder> Order{};

    static UpBreedingBoxOrderEventArgs*
    Creat(std::shared_ptr<Game::GameFunction::Shop::BreedingBoxOrder> order) {
        UpBreedingBoxOrderEventArgs* e = Acquire();
        e->Order = std::move(order);
        return e;
    }

    void Clear() override { Order.reset(); }
};

} // namespace Game::Event
