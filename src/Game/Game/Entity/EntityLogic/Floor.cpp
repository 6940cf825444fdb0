// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Entity/EntityLogic/Floor.h"

#include "Common/Utils/Runtime/PositionTransform.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Entity/EntityExtension.h"
#include "Game/Extension/SceneUtility.h"

namespace Game::Entity::EntityLogic {

void Floor::OnInit(const Engine::Framework::UserData& userData) {
    Entity::OnInit(userData);
    go = Object()->FindChild("item");
}

void Floor::OnShow(const Engine::Framework::UserData& userData) {
    Entity::OnShow(userData);
    m_data = std::dynamic_pointer_cast<EntityData::FloorData>(Extension::EntityExtension::DataOf(userData));
    ShowFloor();
}

// The template stays where it is, at the origin, and is itself the first tile's look; the
// copies go at every tile's place, so the tile at (0, 0) lies over it.
void Floor::ShowFloor() {
    if (!m_data || !go) return;
    go->SetLocalPosition({0.0f, 0.0f, 0.0f});
    Extension::SceneUtility::DestroyAll(m_tiles);
    for (int i = 0; i < m_data->Size.x; ++i)
        for (int j = 0; j < m_data->Size.y; ++j) {
            const auto p = Common::Utils::PositionTransform::NormalToIsometric(2.0f * i, 2.0f * j);
            m_tiles.push_back(&Extension::SceneUtility::CloneUnder(*go, *Object(), {p.x, p.y, 0.0f}, false));
        }
}

} // namespace Game::Entity::EntityLogic
