// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A behaviour attached to a GameObject. The World calls the notifications:
//   Awake      once, when the object is first active in the hierarchy (or at once when added to one)
//   OnEnable   each time the component becomes enabled on an active object
//   Start      once, at the next component-update step after the first OnEnable
//   Update(dt) every frame while enabled on an active object; a class that does not override it is
//              called once and then left out of the frame (an override must not call the base one)
//   OnDisable  each time it stops being enabled-and-active (also before destruction)
//   OnDestroy  once, when an awakened component is destroyed
// Components are cloned with their object: derive from ComponentT<Self[, Base]> to get a copy-based
// Clone(), and override OnCloned to point references at the copies. Template files create components
// by type name through the ComponentFactory and hand each its "properties" object through Load.
#include <cstddef>
#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Scene/RoutineScheduler.h"

namespace Engine::Scene {

class GameObject;
class World;
class CloneMap;
class LoadContext;

class Component {
  public:
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    GameObject* Object() const { return m_object; }
    World* GetWorld() const;
    // Shortcut for Object()->GetComponent<T>() (defined in GameObject.h).
    template <class T> T* GetComponent() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy of a world, and awake.
    bool IsActiveAndEnabled() const { return m_live; }
    bool IsDestroyed() const { return m_destroyPending; }

    // The registered factory name of the runtime class, or its compiler name when unregistered.
    std::string_view TypeName() const;

    // Routines belong to this component: they stop when its object leaves the active hierarchy or
    // the component is destroyed. Starting fails (returns 0, logs) on an inactive or detached object.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    virtual std::unique_ptr<Component> Clone() const = 0;
    // After a whole tree is cloned: remap pointers to objects/components of the original tree.
    virtual void OnCloned(const CloneMap& map);
    // Reads the "properties" object of a template file; runs after the whole tree exists, so paths
    // to other objects of the template resolve through the context. Report bad data with ctx.Fail;
    // JSON type errors thrown here are caught by the loader and reported as a failed load.
    virtual void Load(const nlohmann::json& properties, LoadContext& ctx);

  protected:
    Component() = default;
    // Copies only what a template describes; runtime state (owner, lifecycle) starts fresh.
    Component(const Component& other) : m_enabled(other.m_enabled), m_noUpdate(other.m_noUpdate) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Reaching this one says the class has nothing to do each frame: the world stops calling it.
    virtual void Update(float deltaTime) {
        (void)deltaTime;
        m_noUpdate = true;
    }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class World;

    GameObject* m_object = nullptr;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_started = false;
    bool m_live = false; // OnEnable delivered, OnDisable not yet
    bool m_destroyPending = false;
    bool m_destroyed = false; // OnDestroy delivered
    bool m_noUpdate = false;  // the class does not override Update
    std::size_t m_updateSlot = static_cast<std::size_t>(-1);
};

// Copy-based cloning for components whose members copy sensibly.
//   class Image : public Engine::Scene::ComponentT<Image> { ... };
//   class Cabinet : public Engine::Scene::ComponentT<Cabinet, Furniture> { ... };
template <class Self, class Base = Component> class ComponentT : public Base {
  public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }

  protected:
    using Base::Base;
    ComponentT() = default;
    ComponentT(const ComponentT&) = default;
};

} // namespace Engine::Scene
