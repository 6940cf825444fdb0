// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The food function's record: it has no members, so it is saved as {}.
#include "Engine/Json/Archive.h"
#include "Game/GameFunction/GameFunctionData.h"

namespace Game::GameFunction::Food {

class FoodManagerData : public GameFunctionData {
  public:
    void Describe(Engine::Json::Archive&) {}
};

} // namespace Game::GameFunction::Food
