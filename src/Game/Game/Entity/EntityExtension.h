// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Showing the house entities through the entity service: each record goes in as the show
// request's user data, wrapped as a shared EntityData so every logic can take it back as its own
// record type (or as none when it is another type).
#include "Engine/Framework/UserData.h"
#include "Game/Entity/EntityData/EntityData.h"

namespace Engine::Framework::Entity {
class EntityComponent;
}

namespace Game::Extension {

class EntityExtension {
  public:
    using EntityComponent = Engine::Framework::Entity::EntityComponent;
    using EntityDataPtr = Entity::EntityData::EntityDataPtr;

    template <class TLogic>
    static void ShowEntity(EntityComponent& entityComponent, const std::string& entityGroup,
                           EntityDataPtr data);

    static void ShowCabinet(EntityComponent& entityComponent, EntityDataPtr data);
    static void ShowShop(EntityComponent& entityComponent, EntityDataPtr data);
    static void ShowFloor(EntityComponent& entityComponent, EntityDataPtr data);
    static void HideEntity(EntityComponent& entityComponent) { (void)entityComponent; }

    // The record a show request carried, or nullptr.
    static EntityDataPtr DataOf(const Engine::Framework::UserData& userData);
};

} // namespace Game::Extension
