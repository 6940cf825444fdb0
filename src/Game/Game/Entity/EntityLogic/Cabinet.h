// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A cabinet of the house: Number columns going towards -x, Layer shelf cells high, each cell a
// copy of the asset's "item" child; its six-point outline is the tap area. A tap opens the cabinet
// screen for the cabinet it shows. A reused entity object replaces the cells of its previous showing
// instead of piling new ones on them.
//
// Each cell stands for a box: as many cells as the cabinet holds colonies show an occupied box,
// the top shelf first, from the left, the rest an empty shelf. The count is read every frame, so the shelves
// follow every placing, storing, packing and loading. A cabinet of more colonies than cells shows
// every cell occupied.
#include <memory>
#include <string>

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
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    static constexpr const char* OccupiedCellSprite = "Assets/Game/Art/cabinet_cell.png";
    static constexpr const char* EmptyCellSprite = "Assets/Game/Art/cabinet_cell_empty.png";
    // Whether cell (column i, layer j) shows a box with a colony when the cabinet holds `colonies`.
    static bool CellHoldsColony(const EntityData::CabinetData& data, int i, int j, int colonies);
    // How many colonies the shelves show now (-1 before the first showing).
    int ShownColonies() const { return m_shownColonies; }

    // The tap area's corners in normal floor coordinates, before the isometric transform.
    static std::vector<Common::Utils::Vector2> Outline(const EntityData::CabinetData& data);
    // Where cell (column i, layer j) sits, in normal floor coordinates.
    static Common::Utils::Vector2 CellPosition(const EntityData::CabinetData& data, int i, int j);

  private:
    void ShowOccupancy();
    int Colonies() const;

    Engine::Scene::GameObject* item = nullptr;
    int m_shownColonies = -1;
    // The cells of the last showing; a reused entity object drops them before building anew.
    std::vector<Engine::Scene::GameObject*> m_cells;
    std::shared_ptr<EntityData::CabinetData> m_data;
};

} // namespace Game::Entity::EntityLogic
