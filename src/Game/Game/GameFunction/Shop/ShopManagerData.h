#pragma once
// The saved market: one shop object, a SimpleShop in every game.
#include <memory>

#include "Game/GameFunction/GameFunction.h"
#include "Game/GameFunction/Shop/BaseShop.h"
#include "Game/GameFunction/Shop/SimpleShop.h"

namespace Game::GameFunction::Shop {

class ShopManagerData final : public GameFunctionData {
  public:
    ShopManagerData() : shop(std::make_unique<SimpleShop>()) {}

    std::unique_ptr<BaseShop> shop;
};

} // namespace Game::GameFunction::Shop
