// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floor: Size.x by Size.y tiles, copies of the asset's "item" child two floor units apart.
// A reused entity object replaces the tiles of its previous showing.
#include <memory>
#include <vector>

#include "Game/Entity/EntityData/FloorData.h"
#include "Game/Entity/EntityLogic/Entity.h"

namespace Game::Entity::EntityLogic {

class Floor : public Entity {
  public:
    void OnInit(const Engine::Framework::UserData& userData) override;
    void OnShow(const Engine::Framework::UserData& userData) override;
    void ShowFloor();

  private:
    std::shared_ptr<EntityData::FloorData> m_data;
    Engine::Scene::GameObject* go = nullptr;
    std::vector<Engine::Scene::GameObject*> m_tiles; // of the last showing, replaced on the next
};

} // namespace Game::Entity::EntityLogic
