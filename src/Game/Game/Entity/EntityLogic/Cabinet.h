#pragma once
// A cabinet of the house: Number columns going towards -x, Layer shelf cells high, each cell a
// copy of the asset's "item" child; its six-point outline is the tap area. A tap opens the cabinet
// screen for the cabinet it shows. A reused entity object replaces the cells of its previous showing
// instead of piling new ones on them.
#include <memory>

#include "Common/Utils/Runtime/Vectors.h"
#include "Game/Entity/EntityData/CabinetData.h"
#include "Game/Entity/EntityLogic/Furniture.h"

namespace Game::Entity::EntityLogic {

class Cabinet : public Furniture {
  public:
    void OnInit(const Engine::Framework::UserData& userData) override;
    void OnShow(const Engine::Framework::UserData& userData) override;
    void OnClick() override;
    void ShowFurniture() override;

    // The tap area's corners in normal floor coordinates, before the isometric transform.
    static std::vector<Common::Utils::Vector2> Outline(const EntityData::CabinetData& data);
    // Where cell (column i, layer j) sits, in normal floor coordinates.
    static Common::Utils::Vector2 CellPosition(const EntityData::CabinetData& data, int i, int j);

  private:
    Engine::Scene::GameObject* item = nullptr;
    // The cells of the last showing; a reused entity object drops them before building anew.
    std::vector<Engine::Scene::GameObject*> m_cells;
    std::shared_ptr<EntityData::CabinetData> m_data;
};

} // namespace Game::Entity::EntityLogic
