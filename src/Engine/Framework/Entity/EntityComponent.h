// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The entity service: entities are shown by id with the class of their logic, an asset and a user
// datum, in a named group. The asset is loaded through the resource service, so an entity appears
// once its template has loaded (a hidden object of that asset, if any, is reused at once: OnShow
// again, not OnInit). An id is unique among shown and loading entities. Each entity object is
// named after its asset's base name and lives under its group's object.
//
// Refusals and failures are logged, never thrown: an unknown group, an empty asset name, an id
// in use, a template that fails to load or decode (the show-failure listener hears of it), hiding
// an id that is neither shown nor loading.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Framework/Entity/Entity.h"
#include "Engine/Framework/Entity/EntityGroup.h"
#include "Engine/Framework/Entity/EntityLogic.h"
#include "Engine/Framework/Resource/IResourceManager.h"
#include "Engine/Framework/Resource/TemplateAsset.h"
#include "Engine/Framework/UserData.h"
#include "Engine/Scene/TemplateResult.h"

namespace Engine::Scene {
class World;
class GameObject;
} // namespace Engine::Scene

namespace Engine::Framework::Resource {
class ResourceComponent;
}

namespace Engine::Framework::Entity {

class EntityComponent {
  public:
    using LogicFactory = std::function<std::unique_ptr<EntityLogic>()>;
    using TemplateDecoder = Resource::TemplateDecoder;
    using ShowFailureListener = std::function<void(
        int entityId, const std::string& entityAssetName, const std::string& entityGroupName,
        const std::string& errorMessage, const UserData& userData)>;

    EntityComponent(::Engine::Scene::World& world, Resource::ResourceComponent& resource);
    ~EntityComponent();
    EntityComponent(const EntityComponent&) = delete;
    EntityComponent& operator=(const EntityComponent&) = delete;

    // Errors (logged, false): an empty or existing name.
    bool AddEntityGroup(const std::string& entityGroupName);
    bool HasEntityGroup(const std::string& entityGroupName) const {
        return GetEntityGroup(entityGroupName) != nullptr;
    }
    EntityGroup* GetEntityGroup(const std::string& entityGroupName) const;
    std::vector<EntityGroup*> GetAllEntityGroups() const;
    ::Engine::Scene::GameObject& Root() const { return *m_root; }

    // Errors (logged, false): see the class comment.
    bool ShowEntity(int entityId, LogicFactory logic, const std::string& entityAssetName,
                    const std::string& entityGroupName, int priority = 0, UserData userData = {});
    template <class T>
    bool ShowEntity(int entityId, const std::string& entityAssetName, const std::string& entityGroupName,
                    UserData userData = {}, int priority = 0) {
        return ShowEntity(
            entityId, [] { return std::make_unique<T>(); }, entityAssetName, entityGroupName, priority,
            std::move(userData));
    }
    void SetShowEntityFailureListener(ShowFailureListener listener) { m_showFailure = std::move(listener); }
    void SetTemplateDecoder(TemplateDecoder decoder) { m_decoder = std::move(decoder); }

    // An entity still loading is dropped: it never appears.
    bool HideEntity(int entityId, const UserData& userData = {});
    bool HideEntity(Entity* entity, const UserData& userData = {});
    void HideAllLoadedEntities(const UserData& userData = {});
    void HideAllLoadingEntities();

    bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
    Entity* GetEntity(int entityId) const;
    std::vector<Entity*> GetEntities(const std::string& entityAssetName) const;
    std::vector<Entity*> GetAllLoadedEntities() const;
    std::vector<int> GetAllLoadingEntityIds() const;
    bool IsLoadingEntity(int entityId) const { return m_loading.count(entityId) != 0; }
    bool IsValidEntity(const Entity* entity) const;
    int EntityCount() const;
    int PooledEntityCount() const;

    void Update(float elapseSeconds, float realElapseSeconds);
    // Hides everything (isShutdown = true), releases every entity object (OnRecycle), drops loads.
    void Shutdown();

  private:
    struct Loading {
        std::string assetName;
        std::string groupName;
        LogicFactory logic;
        UserData userData;
        std::uint64_t ticket = 0; // tells a dropped load from a later one with the same id
    };

    void OnLoaded(int entityId, std::uint64_t ticket, const Resource::AssetPtr& asset);
    void OnLoadFailed(int entityId, std::uint64_t ticket, const std::string& error);
    void ReportFailure(int entityId, const Loading& request, const std::string& error);
    Entity* CreateEntity(const Loading& request, const Resource::AssetPtr& asset, std::string& error);
    void InternalShow(Entity& entity, int entityId, EntityGroup& group, bool isNew, const UserData& userData);
    void InternalHide(Entity& entity, bool isShutdown, const UserData& userData);
    Entity* TakePooled(const std::string& assetName);

    ::Engine::Scene::World& m_world;
    Resource::ResourceComponent& m_resource;
    ::Engine::Scene::GameObject* m_root = nullptr;
    std::vector<std::unique_ptr<EntityGroup>> m_groups;
    std::vector<std::unique_ptr<Entity>> m_entities;
    std::unordered_map<int, Loading> m_loading;
    std::uint64_t m_nextTicket = 1;
    TemplateDecoder m_decoder;
    ShowFailureListener m_showFailure;
    std::shared_ptr<bool> m_alive;
};

} // namespace Engine::Framework::Entity
