// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Entity/EntityLogic/Cabinet.h"

#include "Common/Utils/Runtime/PositionTransform.h"
#include "Engine/Core/Log.h"
#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/World.h"
#include "Game/Base/GameEntry.h"
#include "Game/Entity/EntityExtension.h"
#include "Game/Extension/SceneUtility.h"
#include "Game/GameFunction/Cabinet/Cabinet.h"
#include "Game/UI/UIForm/Cabinet/CabinetUIForm.h"
#include "Game/UI/UIForm/Cabinet/ColonyLookup.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::Entity::EntityLogic {

using Common::Utils::PositionTransform;
using Common::Utils::Vector2;

// Builds a cabinet's shelves from copies of one template cell and keeps their pictures in step
// with the colonies the cabinet holds. OnInit finds the template, OnShow takes the record and
// calls ShowFurniture to build the cells and tap area, and OnUpdate repaints through ShowOccupancy
// when the count changes. Building and painting both walk columns outside and layers inside, so a
// change of order in one must be made in the other.
void Cabinet::OnInit(const Engine::Framework::UserData& userData) {
    Furniture::OnInit(userData);
    item = Object()->FindChild("item");
}

void Cabinet::OnShow(const Engine::Framework::UserData& userData) {
    Furniture::OnShow(userData);
    m_data = std::dynamic_pointer_cast<EntityData::CabinetData>(Extension::EntityExtension::DataOf(userData));
    ShowFurniture();
}

// A higher layer shifts a cell equally in x and y, while a further column only lowers x. With root
// (0, 0), Hight 2 and Length 3, column 1 of layer 2 sits at (4 - 3, 4) = (1, 4).
Vector2 Cabinet::CellPosition(const EntityData::CabinetData& d, int i, int j) {
    return {d.RootPosition.x + d.Hight * j - d.Length * i, d.RootPosition.y + d.Hight * j};
}

std::vector<Vector2> Cabinet::Outline(const EntityData::CabinetData& d) {
    const Vector2 r = d.RootPosition;
    const float up = d.Hight * d.Layer, w = d.Weight, back = d.Length * d.Number;
    return {{r.x + up, r.y + up},  {r.x + up, r.y + up - w}, {r.x, r.y - w},
            {r.x - back, r.y - w}, {r.x - back, r.y},        {r.x + up - back, r.y + up}};
}

void Cabinet::ShowFurniture() {
    if (!m_data || !item) return;
    // ShowOccupancy indexes m_cells from 0, so the vector must hold only this showing's copies
    // once the loop is done.
    Extension::SceneUtility::DestroyAll(m_cells);
    for (int i = 0; i < m_data->Number; ++i)
        for (int j = 0; j < m_data->Layer; ++j) {
            const Vector2 p = PositionTransform::NormalToIsometric(CellPosition(*m_data, i, j).x,
                                                                   CellPosition(*m_data, i, j).y);
            Engine::Scene::GameObject& cell =
                Extension::SceneUtility::CloneUnder(*item, *Object(), {p.x, p.y, 0}, false);
            Extension::SceneUtility::SetSortingOrder(cell, j);
            m_cells.push_back(&cell);
        }
    std::vector<Vector2> points;
    for (Vector2 n : Outline(*m_data))
        points.push_back(PositionTransform::NormalToIsometric(n.x, n.y));
    Extension::SceneUtility::SetPolygonCollider(*Object(), points);
    item->SetActive(false);
    m_shownColonies = -1;
    ShowOccupancy();
}

// Cells fill by rank, which is 0 at the top left. With Number 2 and Layer 3, cell (1, 2) has rank
// 0, (0, 2) rank 1 and (1, 1) rank 2, so three colonies occupy exactly those. Positions outside
// the grid hold none.
bool Cabinet::CellHoldsColony(const EntityData::CabinetData& d, int i, int j, int colonies) {
    if (i < 0 || j < 0 || i >= d.Number || j >= d.Layer) return false;
    // Columns go towards -x, which the house shows to the left: the last column is the left one.
    const long long rank = static_cast<long long>(d.Layer - 1 - j) * d.Number + (d.Number - 1 - i);
    return rank < colonies;
}

// A cabinet that the lookup does not find counts as 0 colonies, so its shelves show empty.
int Cabinet::Colonies() const {
    const GameFunction::Cabinet::Cabinet* cabinet =
        UI::ColonyLookup::FindCabinet(m_data ? m_data->CabinetIndex : -1);
    return cabinet ? static_cast<int>(cabinet->Ants.size()) : 0;
}

void Cabinet::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Furniture::OnUpdate(elapseSeconds, realElapseSeconds);
    if (m_data && Colonies() != m_shownColonies) ShowOccupancy();
}

// The cells were made column by column, each column bottom shelf first (see ShowFurniture).
void Cabinet::ShowOccupancy() {
    if (!m_data) return;
    m_shownColonies = Colonies();
    std::size_t cell = 0;
    for (int i = 0; i < m_data->Number; ++i)
        for (int j = 0; j < m_data->Layer && cell < m_cells.size(); ++j, ++cell) {
            auto* sprite = m_cells[cell]->GetComponent<Engine::Render::SpriteRenderer>();
            const char* wanted =
                CellHoldsColony(*m_data, i, j, m_shownColonies) ? OccupiedCellSprite : EmptyCellSprite;
            if (sprite && sprite->Sprite() != wanted) sprite->SetSprite(wanted);
        }
}

// Without a record the index is -1. The log line comes before the UI check, so a tap is logged
// even with no UI; a cabinet form is closed before one is opened with this index.
void Cabinet::OnClick() {
    const int index = m_data ? m_data->CabinetIndex : -1;
    const GameFunction::Cabinet::Cabinet* cabinet = UI::ColonyLookup::FindCabinet(index);
    const int colonies = cabinet ? static_cast<int>(cabinet->Ants.size()) : 0;
    Engine::Log::Info("柜子" + std::to_string(index) + "有" + std::to_string(colonies) + "窝蚂蚁");
    auto* ui = Base::GameEntry::UI;
    if (!ui) return;
    Extension::UIExtension::CloseUIForm<UI::CabinetUIForm>(*ui);
    Extension::UIExtension::OpenUIForm<UI::CabinetUIForm>(*ui, std::int32_t{index}, "Dialog");
}

} // namespace Game::Entity::EntityLogic
