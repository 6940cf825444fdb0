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
};

} // namespace Game::Entity::EntityData
