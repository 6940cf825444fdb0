// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Furniture answers a tap and builds its own look from its record.
#include "Game/Entity/EntityLogic/Entity.h"

namespace Game::Entity::EntityLogic {

class Furniture : public Entity {
  public:
    virtual void OnClick() = 0;
    virtual void ShowFurniture() = 0;
};

} // namespace Game::Entity::EntityLogic
