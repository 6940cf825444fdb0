// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A named group of shown entities ("Furniture", "Floor"); its object is the parent of theirs.
#include <string>
#include <vector>

namespace Engine::Scene {
class GameObject;
}

namespace Engine::Framework::Entity {

class Entity;

class EntityGroup {
  public:
    EntityGroup(std::string name, ::Engine::Scene::GameObject& object)
        : m_name(std::move(name)), m_object(&object) {}

    const std::string& Name() const { return m_name; }
    int EntityCount() const { return static_cast<int>(m_entities.size()); }
    bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
    Entity* GetEntity(int entityId) const;
    // In showing order.
    const std::vector<Entity*>& GetAllEntities() const { return m_entities; }
    ::Engine::Scene::GameObject& Object() const { return *m_object; }

  private:
    friend class EntityComponent;
    std::string m_name;
    std::vector<Entity*> m_entities;
    ::Engine::Scene::GameObject* m_object;
};

} // namespace Engine::Framework::Entity
