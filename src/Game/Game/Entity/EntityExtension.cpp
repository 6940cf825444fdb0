// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Entity/EntityExtension.h"

#include "Engine/Framework/Entity/EntityComponent.h"
#include "Game/Entity/EntityLogic/Cabinet.h"
#include "Game/Entity/EntityLogic/Floor.h"
#include "Game/Entity/EntityLogic/Shop.h"
#include "Game/Extension/AssetUtility.h"

namespace Game::Extension {

// Turns a house record into a show request for the entity service, and hands the record back to
// the logic being shown. ShowCabinet, ShowShop and ShowFloor each pick a logic class and a group
// name, then share ShowEntity, whose template body is visible only in this source. A null record
// makes no request.
template <class TLogic>
void EntityExtension::ShowEntity(EntityComponent& entityComponent, const std::string& entityGroup,
                                 EntityDataPtr data) {
    if (!data) return;
    const int id = data->Id;
    const std::string asset = AssetUtility::GetEntityAsset(data->AssetName);
    entityComponent.ShowEntity(
        id, [] { return std::make_unique<TLogic>(); }, asset, entityGroup, 0,
        Engine::Framework::UserData(data));
}

void EntityExtension::ShowCabinet(EntityComponent& entityComponent, EntityDataPtr data) {
    ShowEntity<Entity::EntityLogic::Cabinet>(entityComponent, "Furniture", std::move(data));
}

void EntityExtension::ShowShop(EntityComponent& entityComponent, EntityDataPtr data) {
    ShowEntity<Entity::EntityLogic::Shop>(entityComponent, "Furniture", std::move(data));
}

void EntityExtension::ShowFloor(EntityComponent& entityComponent, EntityDataPtr data) {
    ShowEntity<Entity::EntityLogic::Floor>(entityComponent, "Floor", std::move(data));
}

EntityExtension::EntityDataPtr EntityExtension::DataOf(const Engine::Framework::UserData& userData) {
    // std::any_cast matches the exact stored type, so ShowEntity must wrap an EntityDataPtr; a
    // pointer to a derived record type would come back as nullptr.
    if (const auto* data = std::any_cast<EntityDataPtr>(&userData)) return *data;
    return nullptr;
}

} // namespace Game::Extension
