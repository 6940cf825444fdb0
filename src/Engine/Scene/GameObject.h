// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A node of the scene tree: name, active flag, ordered children, a transform (local position and
// scale relative to the parent; no rotation, the game has none) and components.
//
// Ownership: a parent owns its children, the World owns its roots; a tree that is not in a world
// (a loaded template, a fresh clone) is owned by whoever holds its unique_ptr and gets no
// notifications until it joins a world (World::AddRoot, AddChild on an object of a world,
// World::Instantiate).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentCast.h"
#include "Engine/Scene/Vector.h"

namespace Engine::Scene {

class World;

class GameObject {
  public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    static std::unique_ptr<GameObject> Create(std::string name) {
        return std::make_unique<GameObject>(std::move(name));
    }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // Unique for the run; handy as a stale-proof key.
    std::uint64_t InstanceId() const { return m_instanceId; }
    World* GetWorld() const { return m_world; }

    // --- activity ---
    bool ActiveSelf() const { return m_activeSelf; }
    // Active itself and every ancestor active (a detached tree counts its own flags only).
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyed() const { return m_destroyPending; }

    // --- hierarchy ---
    GameObject* Parent() const { return m_parent; }
    // Moves this object under `parent` (nullptr: a root of its world), at the end of its children.
    // Works within one world, or within one detached tree; a detached root cannot move this way
    // (nobody would own it): hand its unique_ptr to AddChild or World::AddRoot instead.
    bool SetParent(GameObject* parent, bool worldPositionStays = true);
    // Adopts a detached tree as the last child; it joins this object's world.
    GameObject& AddChild(std::unique_ptr<GameObject> child, bool worldPositionStays = false);
    GameObject& CreateChild(std::string name);

    std::size_t ChildCount() const { return m_children.size(); }
    GameObject* Child(std::size_t index) const;
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return m_children; }
    // First direct child with this name.
    GameObject* FindChild(std::string_view name) const;
    // A path of child names joined by '/', relative to this object ("" is this object).
    GameObject* Find(std::string_view path) const;
    bool IsChildOf(const GameObject& ancestor) const;

    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index); // clamped to the last place
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    // --- transform ---
    Vector3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p) { m_localPosition = p; }
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s) { m_localScale = s; }
    Vector3 Position() const;
    void SetPosition(Vector3 worldPosition);
    Vector3 LossyScale() const;
    void Translate(Vector3 delta) { m_localPosition += delta; }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // --- components ---
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // First component of class T (or derived from it) on this object; skips destroyed ones.
    template <class T> T* GetComponent() const {
        for (const auto& c : m_components)
            if (!c->m_destroyPending)
                if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : m_components)
            if (!c->m_destroyPending)
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    // This object and its descendants, depth first in child order.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : m_children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        GetComponents(out);
        for (const auto& child : m_children)
            child->GetComponentsInChildren(out, includeInactive);
    }
    // This object or the nearest ancestor carrying a T.
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->m_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // --- routines owned by the object itself (stopped like a component's) ---
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Deep copy, detached: names, flags, transforms, children and cloned components (then
    // OnCloned on every copied component with the original-to-copy map).
    std::unique_ptr<GameObject> Clone() const;

    // Deferred to the end of the frame (immediate for detached trees).
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);

  private:
    friend class World;
    friend class Component;

    std::unique_ptr<GameObject> DetachFromOwner();
    void AttachTo(GameObject* parent, std::unique_ptr<GameObject> self, std::size_t index,
                  bool worldPositionStays, Vector3 worldPosition, Vector3 worldScale);
    void SetWorldRecursive(World* world);
    void RecomputeActive(bool parentActive);
    std::unique_ptr<GameObject> CloneInto(class CloneMap& map) const;

    std::string m_name;
    std::uint64_t m_instanceId;
    World* m_world = nullptr;
    GameObject* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Vector3 m_localPosition;
    Vector3 m_localScale = Vector3::One();
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroyPending = false;
};

template <class T> T* Component::GetComponent() const {
    return m_object ? m_object->GetComponent<T>() : nullptr;
}

} // namespace Engine::Scene
