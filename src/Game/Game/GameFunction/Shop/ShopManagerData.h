// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved market: one shop object, a SimpleShop in every game. The market is the one class
// "$type" may name here.
#include <memory>

#include "Engine/Json/Archive.h"
#include "Game/GameFunction/GameFunctionData.h"
#include "Game/GameFunction/Shop/BaseShop.h"
#include "Game/GameFunction/Shop/SimpleShop.h"

namespace Game::GameFunction::Shop {

class ShopManagerData final : public GameFunctionData {
  public:
    ShopManagerData() : shop(std::make_unique<SimpleShop>()) {}

    std::unique_ptr<BaseShop> shop;

    void Describe(Engine::Json::Archive& a) { a.Member("shop", shop, Engine::Json::OneOf<SimpleShop>{}); }
};

} // namespace Game::GameFunction::Shop
