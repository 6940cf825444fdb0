// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Original-to-copy table of one deep clone. Components use it in OnCloned so that references into
// the cloned tree follow the copy, while references outside it stay as they were.
#include <unordered_map>

namespace Engine::Scene {

class GameObject;
class Component;

class CloneMap {
  public:
    void Add(const GameObject* original, GameObject* copy) { m_objects[original] = copy; }
    void Add(const Component* original, Component* copy) { m_components[original] = copy; }

    GameObject* Map(GameObject* original) const {
        auto it = m_objects.find(original);
        return it == m_objects.end() ? original : it->second;
    }
    template <class T> T* Map(T* original) const {
        if (!original) return nullptr;
        auto it = m_components.find(original);
        return it == m_components.end() ? original : static_cast<T*>(it->second);
    }

  private:
    std::unordered_map<const GameObject*, GameObject*> m_objects;
    std::unordered_map<const Component*, Component*> m_components;
};

} // namespace Engine::Scene
