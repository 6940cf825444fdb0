// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Entity/EntityLogic/Shop.h"

#include "Common/Utils/Runtime/PositionTransform.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Base/GameEntry.h"
#include "Game/Entity/EntityExtension.h"
#include "Game/UI/UIForm/Shop/ShopUIForm.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::Entity::EntityLogic {

// Places the computer from its record and opens the market form on a tap. OnShow takes the record,
// then ShowFurniture moves the object to the isometric image of RootPosition; a record of another
// type leaves m_data null and the position untouched.
void Shop::OnShow(const Engine::Framework::UserData& userData) {
    Furniture::OnShow(userData);
    m_data = std::dynamic_pointer_cast<EntityData::ShopData>(Extension::EntityExtension::DataOf(userData));
    ShowFurniture();
}

void Shop::ShowFurniture() {
    if (!m_data) return;
    const auto p =
        Common::Utils::PositionTransform::NormalToIsometric(m_data->RootPosition.x, m_data->RootPosition.y);
    Object()->SetLocalPosition({p.x, p.y, 0.0f});
}

// Needs no record, only the UI component; without that a tap does nothing.
void Shop::OnClick() {
    if (auto* ui = Base::GameEntry::UI) Extension::UIExtension::OpenUIForm<UI::ShopUIForm>(*ui, {}, "Dialog");
}

} // namespace Game::Entity::EntityLogic
