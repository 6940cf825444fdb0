// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A cabinet of Number columns and Layer shelves, showing one of the cabinet manager's cabinets.
#include "Game/Entity/EntityData/FurnitureData.h"

namespace Game::GameFunction::Cabinet {
class Cabinet;
}

namespace Game::Entity::EntityData {

class CabinetData : public FurnitureData {
  public:
    float Hight = 0.0f;
    int Layer = 0;
    int Number = 0;
    GameFunction::Cabinet::Cabinet* Cabinet = nullptr; // not owned
    // Which cabinet of the cabinet manager this is. Taps go by the index: the manager's storage
    // can move while the furniture stands.
    int CabinetIndex = -1;
};

} // namespace Game::Entity::EntityData
