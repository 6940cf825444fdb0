// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The food function: a saved place with no rules of its own.
#include <string>

#include "Game/GameFunction/Food/FoodManagerData.h"
#include "Game/GameFunction/GameFunction.h"

namespace Game::GameFunction::Food {

class FoodManager final : public GameFunction<FoodManagerData> {
  public:
    std::string Name() const override { return "FoodManager"; }
};

} // namespace Game::GameFunction::Food
