// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene runtime: owns the root objects and the routine scheduler, delivers the component
// notifications and runs the per-frame steps. The frame driver calls, in this order:
//   BeginFrame(dt)      game time advances (routines' WaitSeconds and DeltaTime see it)
//   ...input, event delivery, procedure step (outside the world)...
//   UpdateComponents()  pending Start calls, then Update(dt) of every live component
//   ResumeRoutines()    routines waiting a frame or whose game-time wait ran out
//   ...render...
//   EndOfFrame()        EndOfFrame waits, deferred destruction, a requested scene load
//
// Scenes: build index -> template file (SetSceneList). LoadScene replaces the current scene
// (single mode) at the end of the frame: every root not marked DontDestroyOnLoad is destroyed and
// the scene file's root object becomes a root. Per-world singletons (sprite lists, collider lists,
// canvases) hang off the world as extensions: world.Extension<T>().
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RoutineScheduler.h"
#include "Engine/Scene/TemplateResult.h"

namespace Engine::Scene {

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of the running application (the frame loop sets it); game code that is not a
    // component reaches the scene through it. Cleared when that world is destroyed.
    static World* Current();
    static void SetCurrent(World* world);

    // --- objects ---
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Adopts a detached tree as the last root; notifications run if it is active.
    GameObject& AddRoot(std::unique_ptr<GameObject> root);
    // Deep clone of `original` (from anywhere: a template or a live object) placed under `parent`
    // (nullptr: a root) with the original's local transform; Awake/OnEnable run at once.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return m_roots; }
    GameObject* FindRoot(std::string_view name) const;
    // "Root/Child/Grandchild".
    GameObject* Find(std::string_view path) const;

    // Deferred to EndOfFrame; the object (or component) keeps working until then.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // At once (deferred anyway when called while the world is destroying objects).
    void DestroyImmediate(GameObject& object);
    // The root survives scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // --- frame steps ---
    void BeginFrame(float deltaTime);
    void UpdateComponents();
    void ResumeRoutines();
    void EndOfFrame();
    float DeltaTime() const { return m_deltaTime; }
    double Time() const { return m_scheduler.Time(); }
    std::uint64_t FrameCount() const { return m_scheduler.Frame(); }
    RoutineScheduler& Routines() { return m_scheduler; }
    // The components UpdateComponents calls (tests and benchmarks): those whose class has an
    // Update, and for one frame those that have just been enabled.
    std::size_t UpdatingComponents() const;

    // --- scenes ---
    using SceneReader = std::function<TemplateResult(const std::string& path)>;
    void SetSceneList(std::vector<std::string> paths) { m_scenePaths = std::move(paths); }
    const std::vector<std::string>& SceneList() const { return m_scenePaths; }
    // Where scene files come from; the default reads the file with TemplateLoader.
    void SetSceneReader(SceneReader reader) { m_sceneReader = std::move(reader); }
    // False when the index is not in the scene list. The load happens at EndOfFrame; a scene file
    // that fails to load is logged and the current scene stays.
    bool LoadScene(int buildIndex);
    // Loads at once (no frame running: start-up, tests). False (logged) when it fails.
    bool LoadSceneNow(int buildIndex);
    // Additive scenes, by file path: at the end of the frame the scene's root joins the roots
    // beside what is there, kept under its path until UnloadSceneAdditive destroys it (a single
    // scene load takes them with it). `done(ok)` is told when the operation has run: false for a
    // scene that cannot be read, or one that is not loaded when asked to go.
    using SceneDone = std::function<void(bool ok)>;
    void LoadSceneAdditive(std::string path, SceneDone done);
    void UnloadSceneAdditive(std::string path, SceneDone done);
    int ActiveSceneIndex() const { return m_activeScene; }
    GameObject* SceneRoot() const { return m_sceneRoot; }
    void SetSceneLoadedListener(std::function<void(int buildIndex)> listener) {
        m_sceneLoaded = std::move(listener);
    }

    // --- extensions: one instance of T per world, made on first use (from World& if T takes it),
    // destroyed after every object. ---
    template <class T> T& Extension() {
        for (auto& e : m_extensions)
            if (e.type == typeid(T)) return *static_cast<T*>(e.ptr.get());
        T* made;
        if constexpr (std::is_constructible_v<T, World&>)
            made = new T(*this);
        else
            made = new T();
        m_extensions.push_back({typeid(T), ExtensionPtr(made, [](void* p) { delete static_cast<T*>(p); })});
        return *made;
    }
    template <class T> T* FindExtension() const {
        for (auto& e : m_extensions)
            if (e.type == typeid(T)) return static_cast<T*>(e.ptr.get());
        return nullptr;
    }

  private:
    friend class GameObject;
    friend class Component;

    using ExtensionPtr = std::unique_ptr<void, void (*)(void*)>;
    struct ExtensionSlot {
        std::type_index type;
        ExtensionPtr ptr;
    };

    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void AwakeAndEnable(Component& component);
    void EnableNow(Component& component);
    void DisableNow(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void NotifyDestroyed(GameObject& object);
    void NotifyDestroyed(Component& component);
    void Forget(Component& component);
    void ForgetQueued(GameObject& object);
    void FlushDestroys();
    void CompactUpdates();
    void Adopt(GameObject& object); // a tree that just joined this world
    bool ReplaceScene(int buildIndex);
    std::unique_ptr<GameObject> TakeRoot(GameObject& root);

    std::vector<std::unique_ptr<GameObject>> m_roots;
    RoutineScheduler m_scheduler;
    float m_deltaTime = 0.0f;

    std::vector<Component*> m_updates; // live components in enable order; holes are nullptr
    bool m_updateHoles = false;
    bool m_iterating = false;
    std::vector<Component*> m_pendingStart;
    std::vector<Component*> m_starting;

    std::vector<GameObject*> m_destroyObjects;
    std::vector<Component*> m_destroyComponents;
    bool m_flushing = false;

    std::vector<std::string> m_scenePaths;
    SceneReader m_sceneReader;
    int m_activeScene = -1;
    int m_requestedScene = -1;
    GameObject* m_sceneRoot = nullptr;
    std::vector<GameObject*> m_persistent;
    std::function<void(int)> m_sceneLoaded;
    struct AdditiveRequest {
        std::string path;
        bool load = true;
        SceneDone done;
    };
    std::vector<AdditiveRequest> m_additiveRequests;
    std::vector<std::pair<std::string, GameObject*>> m_additiveRoots;
    void RunAdditiveRequests();

    std::vector<ExtensionSlot> m_extensions;
};

} // namespace Engine::Scene
