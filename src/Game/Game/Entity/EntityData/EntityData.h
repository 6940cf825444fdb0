// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record of one house entity, handed to the entity service as the show request's user data.
#include <memory>
#include <string>

#include "Game/House/AABB.h"

namespace Game::Entity::EntityData {

class EntityData : public House::AABB {
  public:
    ~EntityData() override = default;
    int Id = 0;
    std::string AssetName;
};

using EntityDataPtr = std::shared_ptr<EntityData>;

} // namespace Game::Entity::EntityData
