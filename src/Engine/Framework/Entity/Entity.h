// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One entity object of the entity service: its scene object, its logic, the asset it was made
// from and - while shown - its id and group. The service owns it and keeps it after hiding, for
// the next showing of the same asset.
#include <string>

#include "Engine/Framework/Resource/IResourceManager.h"

namespace Engine::Scene {
class GameObject;
}

namespace Engine::Framework::Entity {

class EntityGroup;
class EntityLogic;

class Entity {
  public:
    int Id() const { return m_id; }
    const std::string& EntityAssetName() const { return m_assetName; }
    EntityGroup* GetEntityGroup() const { return m_group; }
    bool IsShown() const { return m_shown; }
    EntityLogic* Logic() const { return m_logic; }
    ::Engine::Scene::GameObject* Object() const { return m_object; }

  private:
    friend class EntityComponent;
    int m_id = 0;
    std::string m_assetName;
    EntityGroup* m_group = nullptr;
    bool m_shown = false;
    EntityLogic* m_logic = nullptr;
    ::Engine::Scene::GameObject* m_object = nullptr;
    Resource::AssetPtr m_asset;
};

} // namespace Engine::Framework::Entity
