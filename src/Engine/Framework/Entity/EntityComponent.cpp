// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/Entity/EntityComponent.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Framework/Resource/ResourceComponent.h"
#include "Engine/Framework/Resource/TemplateAsset.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/World.h"

namespace Engine::Framework::Entity {

// Shows entities built from templates and keeps hidden ones for reuse. ShowEntity either takes a
// hidden entity of the same asset or records a request in m_loading and starts a load, whose
// callback leads through OnLoaded and CreateEntity to InternalShow. m_entities owns shown and
// hidden entities alike until Shutdown, while each group lists plain pointers to its shown ones. A
// load can finish after its request was dropped or the service has gone, so callbacks check
// m_alive and then the request's ticket.
EntityComponent::EntityComponent(::Engine::Scene::World& world, Resource::ResourceComponent& resource)
    : m_world(world), m_resource(resource), m_decoder(Resource::DecodeTemplate),
      m_alive(std::make_shared<bool>(true)) {
    m_root = &m_world.CreateObject("Entities");
    m_world.DontDestroyOnLoad(*m_root);
}

// The world and the resource service outlive the entity service (the framework root sees to it).
EntityComponent::~EntityComponent() {
    *m_alive = false;
    // Must run while the groups still exist, because hiding an entity edits its group's list. The
    // root goes last, since the group objects sit under it.
    Shutdown();
    m_groups.clear();
    m_world.DestroyImmediate(*m_root);
}

bool EntityComponent::AddEntityGroup(const std::string& entityGroupName) {
    if (entityGroupName.empty() || HasEntityGroup(entityGroupName)) {
        Log::Error("EntityComponent: cannot add entity group '" + entityGroupName +
                   "' (empty or already there)");
        return false;
    }
    auto& object = m_world.CreateObject(entityGroupName, m_root);
    m_groups.push_back(std::make_unique<EntityGroup>(entityGroupName, object));
    return true;
}

EntityGroup* EntityComponent::GetEntityGroup(const std::string& entityGroupName) const {
    for (const auto& g : m_groups)
        if (g->Name() == entityGroupName) return g.get();
    return nullptr;
}

std::vector<EntityGroup*> EntityComponent::GetAllEntityGroups() const {
    std::vector<EntityGroup*> out;
    // These pointers stay valid when more groups are added, because the vector holds each group
    // through its own unique_ptr.
    for (const auto& g : m_groups)
        out.push_back(g.get());
    return out;
}

bool EntityComponent::ShowEntity(int entityId, LogicFactory logic, const std::string& entityAssetName,
                                 const std::string& entityGroupName, int priority, UserData userData) {
    EntityGroup* group = GetEntityGroup(entityGroupName);
    if (entityAssetName.empty() || !group || !logic) {
        Log::Error("EntityComponent: cannot show entity " + std::to_string(entityId) + " '" +
                   entityAssetName + "' in group '" + entityGroupName +
                   "' (empty asset name, unknown group or no logic)");
        return false;
    }
    // A loading id counts as taken: emplace would keep the older request, and the new load's
    // ticket would then match nothing.
    if (HasEntity(entityId) || IsLoadingEntity(entityId)) {
        Log::Error("EntityComponent: entity id " + std::to_string(entityId) + " is already in use");
        return false;
    }
    // Matching is by asset name alone. The reused entity keeps the logic it was created with, so
    // the factory passed here is not called, and it may move to another group.
    if (Entity* pooled = TakePooled(entityAssetName)) {
        InternalShow(*pooled, entityId, *group, false, userData);
        return true;
    }
    const std::uint64_t ticket = m_nextTicket++;
    // Recorded before LoadAsset is called, so that a callback finds the request even if it runs
    // inside that call.
    m_loading.emplace(entityId,
                      Loading{entityAssetName, entityGroupName, std::move(logic), userData, ticket});
    // The callbacks hold only a weak reference, so they do not prolong the flag's life. Once the
    // destructor has begun, the flag is false or gone and they return without touching this
    // object.
    std::weak_ptr<bool> alive = m_alive;
    Resource::LoadAssetCallbacks callbacks;
    callbacks.LoadAssetSuccessCallback = [this, alive, entityId, ticket](const std::string&,
                                                                         const Resource::AssetPtr& asset,
                                                                         float, const Resource::UserData&) {
        if (auto a = alive.lock(); a && *a) OnLoaded(entityId, ticket, asset);
    };
    callbacks.LoadAssetFailureCallback = [this, alive, entityId,
                                          ticket](const std::string&, Resource::LoadResourceStatus status,
                                                  const std::string& message, const Resource::UserData&) {
        if (auto a = alive.lock(); a && *a)
            OnLoadFailed(entityId, ticket, std::string(Resource::StatusText(status)) + ": " + message);
    };
    m_resource.LoadAsset(entityAssetName, "Template", priority, std::move(callbacks), entityId);
    return true;
}

void EntityComponent::ReportFailure(int entityId, const Loading& request, const std::string& error) {
    Log::Error("Show entity failure, entity id '" + std::to_string(entityId) + "', asset name '" +
               request.assetName + "', entity group name '" + request.groupName + "', error message '" +
               error + "'.");
    if (m_showFailure) m_showFailure(entityId, request.assetName, request.groupName, error, request.userData);
}

void EntityComponent::OnLoadFailed(int entityId, std::uint64_t ticket, const std::string& error) {
    auto it = m_loading.find(entityId);
    if (it == m_loading.end() || it->second.ticket != ticket) return; // hidden while loading
    // Taken out of m_loading before the listener runs, so the listener can show the same id again
    // without being refused.
    Loading request = std::move(it->second);
    m_loading.erase(it);
    ReportFailure(entityId, request, error);
}

void EntityComponent::OnLoaded(int entityId, std::uint64_t ticket, const Resource::AssetPtr& asset) {
    auto it = m_loading.find(entityId);
    // Say id 5 is shown with ticket 1, hidden, then shown again with ticket 2. The late result for
    // ticket 1 ends here and its asset is given back, while request 2 goes on waiting.
    if (it == m_loading.end() || it->second.ticket != ticket) {
        m_resource.UnloadAsset(asset);
        return;
    }
    Loading request = std::move(it->second);
    m_loading.erase(it);
    EntityGroup* group = GetEntityGroup(request.groupName);
    std::string error;
    Entity* entity = group ? CreateEntity(request, asset, error) : nullptr;
    if (!entity) {
        // CreateEntity leaves the asset to its caller when it fails. On success the entity holds
        // it until Shutdown.
        m_resource.UnloadAsset(asset);
        ReportFailure(entityId, request, group ? error : "the entity group is gone");
        return;
    }
    InternalShow(*entity, entityId, *group, true, request.userData);
}

// Everything that can fail comes before the object joins the group, so an early return leaves the
// scene and m_entities as they were. The reason goes back through error for ReportFailure.
Entity* EntityComponent::CreateEntity(const Loading& request, const Resource::AssetPtr& asset,
                                      std::string& error) {
    if (!asset) {
        error = "no asset";
        return nullptr;
    }
    ::Engine::Scene::TemplateResult decoded = m_decoder(*asset);
    if (!decoded) {
        error = decoded.error.empty() ? "the template could not be read" : decoded.error;
        return nullptr;
    }
    std::unique_ptr<EntityLogic> logic = request.logic();
    if (!logic) {
        error = "the logic factory made nothing";
        return nullptr;
    }
    decoded.root->SetName(Resource::AssetBaseName(request.assetName));
    decoded.root->SetActive(true);
    auto& object = GetEntityGroup(request.groupName)->Object().AddChild(std::move(decoded.root));
    auto entity = std::make_unique<Entity>();
    entity->m_assetName = request.assetName;
    entity->m_object = &object;
    entity->m_asset = asset;
    // The scene object takes ownership of the logic below, so the entity keeps a plain pointer.
    // Both links are set before AddComponent, so the logic already knows its entity when it is
    // attached.
    EntityLogic* raw = logic.get();
    raw->m_entity = entity.get();
    entity->m_logic = raw;
    object.AddComponent(std::move(logic));
    m_entities.push_back(std::move(entity));
    // The address stays good as m_entities grows, because only the unique_ptr moves. Groups and
    // logics rely on this.
    return m_entities.back().get();
}

void EntityComponent::InternalShow(Entity& entity, int entityId, EntityGroup& group, bool isNew,
                                   const UserData& userData) {
    entity.m_id = entityId;
    entity.m_group = &group;
    entity.m_shown = true;
    if (entity.m_object->Parent() != &group.Object()) entity.m_object->SetParent(&group.Object(), false);
    entity.m_object->SetAsLastSibling();
    // Listed and marked as shown before OnInit and OnShow, so lookups made from those calls
    // already find the entity.
    group.m_entities.push_back(&entity);
    if (isNew) entity.m_logic->OnInit(userData);
    // A reused object was switched off by InternalHide and must be active again before OnShow.
    entity.m_object->SetActive(true);
    entity.m_logic->m_available = true;
    entity.m_logic->OnShow(userData);
}

void EntityComponent::InternalHide(Entity& entity, bool isShutdown, const UserData& userData) {
    if (!entity.m_shown) return;
    // Cleared before OnHide, so hiding the same entity again from there returns at the check above
    // instead of calling OnHide twice.
    entity.m_shown = false;
    auto& list = entity.m_group->m_entities;
    list.erase(std::remove(list.begin(), list.end(), &entity), list.end());
    // The logic still sees an active object and its available flag set during OnHide; both are
    // switched off afterwards.
    entity.m_logic->OnHide(isShutdown, userData);
    entity.m_logic->m_available = false;
    entity.m_object->SetActive(false);
}

bool EntityComponent::HideEntity(int entityId, const UserData& userData) {
    // Erasing the request is the whole cancellation. The load itself runs on, and OnLoaded gives
    // the asset back when it finds no matching ticket.
    if (m_loading.erase(entityId) != 0) return true;
    Entity* entity = GetEntity(entityId);
    if (!entity) {
        Log::Error("EntityComponent: no entity with id " + std::to_string(entityId) + " to hide");
        return false;
    }
    InternalHide(*entity, false, userData);
    return true;
}

bool EntityComponent::HideEntity(Entity* entity, const UserData& userData) {
    if (!IsValidEntity(entity)) {
        Log::Error("EntityComponent: the entity to hide is not shown");
        return false;
    }
    InternalHide(*entity, false, userData);
    return true;
}

void EntityComponent::HideAllLoadedEntities(const UserData& userData) {
    // Walks a copy, since InternalHide removes entries from the group lists. Each entity is
    // checked again because an earlier OnHide may have hidden it already.
    for (Entity* e : GetAllLoadedEntities())
        if (IsValidEntity(e)) InternalHide(*e, false, userData);
}

void EntityComponent::HideAllLoadingEntities() {
    m_loading.clear();
}

Entity* EntityComponent::GetEntity(int entityId) const {
    // A hidden entity keeps its last id, so the shown flag must be tested too.
    for (const auto& e : m_entities)
        if (e->m_shown && e->m_id == entityId) return e.get();
    return nullptr;
}

std::vector<Entity*> EntityComponent::GetEntities(const std::string& entityAssetName) const {
    std::vector<Entity*> out;
    for (Entity* e : GetAllLoadedEntities())
        if (e->m_assetName == entityAssetName) out.push_back(e);
    return out;
}

// Ordered by when the groups were added and, within a group, by when the entities were last shown.
std::vector<Entity*> EntityComponent::GetAllLoadedEntities() const {
    std::vector<Entity*> out;
    for (const auto& g : m_groups)
        for (Entity* e : g->m_entities)
            out.push_back(e);
    return out;
}

std::vector<int> EntityComponent::GetAllLoadingEntityIds() const {
    std::vector<int> out;
    for (const auto& [id, request] : m_loading)
        out.push_back(id);
    // The map has no fixed order, so the ids are sorted to give callers a stable result.
    std::sort(out.begin(), out.end());
    return out;
}

bool EntityComponent::IsValidEntity(const Entity* entity) const {
    if (!entity) return false;
    // Compares addresses without reading through the argument, so a pointer to an entity already
    // released can be asked about.
    return std::any_of(m_entities.begin(), m_entities.end(),
                       [&](const auto& e) { return e.get() == entity && e->m_shown; });
}

int EntityComponent::EntityCount() const {
    return static_cast<int>(
        std::count_if(m_entities.begin(), m_entities.end(), [](const auto& e) { return e->m_shown; }));
}

int EntityComponent::PooledEntityCount() const {
    // m_entities holds shown and hidden entities together: 5 in all with 3 shown leaves 2 for
    // reuse.
    return static_cast<int>(m_entities.size()) - EntityCount();
}

// Does not reserve what it returns. The entity counts as hidden until InternalShow marks it, so
// the caller must show it straight away.
Entity* EntityComponent::TakePooled(const std::string& assetName) {
    for (const auto& e : m_entities)
        if (!e->m_shown && e->m_assetName == assetName) return e.get();
    return nullptr;
}

void EntityComponent::Update(float elapseSeconds, float realElapseSeconds) {
    // Works on a copy, so logic may show or hide entities during its update. One hidden earlier in
    // the pass is skipped, and one that first appears during the pass waits for the next call.
    for (Entity* e : GetAllLoadedEntities())
        if (IsValidEntity(e)) e->m_logic->OnUpdate(elapseSeconds, realElapseSeconds);
}

void EntityComponent::Shutdown() {
    for (Entity* e : GetAllLoadedEntities())
        if (IsValidEntity(e)) InternalHide(*e, true, {});
    // Comes after the hiding, so loads requested from an OnHide call are dropped as well.
    HideAllLoadingEntities();
    // Moved out first, so lookups made from OnRecycle find no entities and the list being walked
    // cannot change.
    auto entities = std::move(m_entities);
    m_entities.clear();
    for (auto it = entities.rbegin(); it != entities.rend(); ++it) {
        (*it)->m_logic->OnRecycle();
        // Destroying the object also ends the logic it owns, so OnRecycle has to come before. The
        // asset is given back only once the object built from it is gone.
        m_world.DestroyImmediate(*(*it)->m_object);
        m_resource.UnloadAsset((*it)->m_asset);
    }
}

} // namespace Engine::Framework::Entity
