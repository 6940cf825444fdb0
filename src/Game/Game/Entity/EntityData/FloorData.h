// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A floor of Size tiles.
#include "Common/Utils/Runtime/Vectors.h"
#include "Game/Entity/EntityData/EntityData.h"

namespace Game::Entity::EntityData {

class FloorData : public EntityData {
  public:
    Common::Utils::Vector2Int Size{};
};

} // namespace Game::Entity::EntityData
