// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Scene/World.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Scene/TemplateLoader.h"

namespace Engine::Scene {

namespace {
// Marks a component that has no entry in m_updates. Any other value of m_updateSlot must be the
// index of its entry there, because leaving the list writes straight to that index.
constexpr std::size_t NoSlot = static_cast<std::size_t>(-1);
// Bounds the loop in FlushDestroys, since each round's callbacks may queue further destruction.
constexpr int MaxDestroyRounds = 16;

// Overwrites entries instead of erasing them, so a loop walking the list by index keeps its place;
// such loops must skip null.
void Nullify(std::vector<Component*>& list, const Component* c) {
    std::replace(list.begin(), list.end(), const_cast<Component*>(c), static_cast<Component*>(nullptr));
}

// The root counts as part of its own subtree; a null object belongs to none.
bool InSubtree(const GameObject* o, const GameObject& root) {
    return o == &root || (o && o->IsChildOf(root));
}
} // namespace

namespace {
World* g_current = nullptr;
}

World* World::Current() {
    return g_current;
}
void World::SetCurrent(World* world) {
    g_current = world;
}

World::World() = default;

World::~World() {
    // Cleared before any callback runs, so Current() no longer hands out a world that is being
    // torn down.
    if (g_current == this) g_current = nullptr;
    // Notifications first, while every extension and the scheduler still exist.
    m_flushing = true;
    // Looks at the list afresh each pass, because callbacks may add or remove roots while one is
    // being destroyed.
    while (!m_roots.empty())
        DestroyNow(*m_roots.back());
    m_flushing = false;
    FlushDestroys();
    m_scheduler.StopEverything();
    // Popped one by one so the newest goes first: an extension whose constructor asked for another
    // was stored after it, and so is destroyed before it.
    while (!m_extensions.empty())
        m_extensions.pop_back();
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    // A parent that belongs to another world, or to none, is ignored and the object becomes a root
    // here.
    if (parent && parent->m_world == this) return parent->AddChild(GameObject::Create(std::move(name)));
    return AddRoot(GameObject::Create(std::move(name)));
}

GameObject& World::AddRoot(std::unique_ptr<GameObject> root) {
    GameObject& ref = *root;
    ref.m_parent = nullptr;
    // Stored before Adopt, so Awake and OnEnable callbacks can already find the new root by name.
    m_roots.push_back(std::move(root));
    Adopt(ref);
    return ref;
}

void World::Adopt(GameObject& object) {
    object.SetWorldRecursive(this);
    // Flags of a detached tree say nothing about notifications: start from "inactive".
    object.RecomputeActive(false);
    // A root has no parent to hold it back, so its own flag decides. Under an inactive parent
    // nothing is activated now; the parent's own activation will reach it.
    const bool parentActive = object.m_parent ? object.m_parent->m_activeInHierarchy : true;
    if (parentActive && object.m_activeSelf) Activate(object);
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
    auto copy = original.Clone();
    if (parent && parent->m_world == this) return parent->AddChild(std::move(copy), false);
    return AddRoot(std::move(copy));
}

// The match is exact; among roots of the same name the earliest in the list wins.
GameObject* World::FindRoot(std::string_view name) const {
    for (const auto& r : m_roots)
        if (r->Name() == name) return r.get();
    return nullptr;
}

GameObject* World::Find(std::string_view path) const {
    // For "House/Kitchen/Stove" the slash is at 5: "House" picks the root and "Kitchen/Stove" is
    // searched below it. Without a slash, npos makes substr take the whole path as the root name.
    const std::size_t slash = path.find('/');
    GameObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
}

// --- notifications ---------------------------------------------------------------------------

void World::Activate(GameObject& object) {
    // Set before the callbacks, since AwakeAndEnable and both loops test it. An object's own
    // components are woken before its children.
    object.m_activeInHierarchy = true;
    // Index loops: callbacks may add components or children; a callback that deactivates the
    // object ends the walk (Deactivate has already undone what was done).
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        if (!object.m_activeInHierarchy) return;
        AwakeAndEnable(*object.m_components[i]);
    }
    for (std::size_t i = 0; i < object.m_children.size(); ++i) {
        if (!object.m_activeInHierarchy) return;
        GameObject& child = *object.m_children[i];
        // A child that a callback has already activated is skipped, so its tree isn't walked
        // twice.
        if (child.m_activeSelf && !child.m_activeInHierarchy) Activate(child);
    }
}

void World::AwakeAndEnable(Component& c) {
    if (c.m_destroyPending || c.m_destroyed) return;
    if (!c.m_awake) {
        // Set before the call, so Awake runs once even if it leads back here.
        c.m_awake = true;
        c.Awake();
    }
    // Everything is tested again after Awake, which may have disabled or destroyed the component
    // or deactivated its object.
    if (c.m_enabled && !c.m_live && !c.m_destroyPending && c.m_object->m_activeInHierarchy) EnableNow(c);
}

void World::Deactivate(GameObject& object) {
    // Cleared first, which is what stops an Activate walk still running further up the call stack.
    object.m_activeInHierarchy = false;
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        Component& c = *object.m_components[i];
        if (c.m_live) DisableNow(c);
        // Routines are stopped for components that weren't live too, as these may have started
        // some.
        m_scheduler.StopAll(&c);
    }
    m_scheduler.StopAll(&object);
    for (std::size_t i = 0; i < object.m_children.size(); ++i) {
        GameObject& child = *object.m_children[i];
        if (child.m_activeInHierarchy) Deactivate(child);
    }
}

void World::EnableNow(Component& c) {
    c.m_live = true;
    if (!c.m_noUpdate) {
        // The slot is the index the next push_back fills: with three entries it is 3.
        c.m_updateSlot = m_updates.size();
        m_updates.push_back(&c);
    }
    // A component switched off and on before its first Start is queued twice; the m_started test
    // in UpdateComponents drops the second entry.
    if (!c.m_started) m_pendingStart.push_back(&c);
    c.OnEnable();
}

void World::DisableNow(Component& c) {
    c.m_live = false;
    if (c.m_updateSlot != NoSlot) {
        // Leaves a hole rather than erasing, because UpdateComponents may be walking the list and
        // the other components' slots must stay right.
        m_updates[c.m_updateSlot] = nullptr;
        c.m_updateSlot = NoSlot;
        m_updateHoles = true;
    }
    c.OnDisable();
}

// --- frame -----------------------------------------------------------------------------------

void World::BeginFrame(float deltaTime) {
    m_deltaTime = deltaTime;
    m_scheduler.BeginFrame(deltaTime);
}

void World::UpdateComponents() {
    // m_starting is empty here, so the swap also empties m_pendingStart. Components enabled by a
    // Start call gather there and get their own Start next frame.
    m_starting.swap(m_pendingStart);
    for (std::size_t i = 0; i < m_starting.size(); ++i) {
        Component* c = m_starting[i];
        // Null means destroyed meanwhile. One that is no longer live is passed over unstarted, and
        // EnableNow queues it again when it comes back.
        if (!c || !c->m_live || c->m_started) continue;
        c->m_started = true;
        c->Start();
    }
    m_starting.clear();

    // Components enabled during this loop are appended past `n` and first update next frame.
    m_iterating = true;
    const std::size_t n = m_updates.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = m_updates[i];
        // Components enabled during the Start calls above are already within `n` but not yet
        // started; they wait, so Start precedes the first Update.
        if (!c || !c->m_started) continue;
        c->Update(m_deltaTime);
        // The first frame tells a component with nothing to do; it leaves the list for good. (One
        // that destroyed or disabled itself has already left it: its slot is empty.)
        if (m_updates[i] == c && c->m_noUpdate) {
            m_updates[i] = nullptr;
            c->m_updateSlot = NoSlot;
            m_updateHoles = true;
        }
    }
    // Must be cleared before CompactUpdates, which refuses to move entries while the loop is
    // running.
    m_iterating = false;
    CompactUpdates();
}

std::size_t World::UpdatingComponents() const {
    return static_cast<std::size_t>(
        std::count_if(m_updates.begin(), m_updates.end(), [](const Component* c) { return c != nullptr; }));
}

void World::ResumeRoutines() {
    m_scheduler.ResumeUpdate();
}

void World::EndOfFrame() {
    // Routines go first so that what they destroy is gone this same frame. Additive requests come
    // after the scene switch, or a scene added in the same frame would be swept away by it.
    m_scheduler.ResumeEndOfFrame();
    FlushDestroys();
    if (m_requestedScene >= 0) {
        // Reset before the load, so a LoadScene call made by a callback during the switch is kept
        // for the next frame.
        const int index = std::exchange(m_requestedScene, -1);
        ReplaceScene(index);
    }
    RunAdditiveRequests();
    CompactUpdates();
}

// Closes the holes in place, keeping the order: [A, null, C] becomes [A, C], with C's slot going
// from 2 to 1. The write position can't overtake the read position.
void World::CompactUpdates() {
    if (!m_updateHoles || m_iterating) return;
    std::size_t out = 0;
    for (Component* c : m_updates) {
        if (!c) continue;
        c->m_updateSlot = out;
        m_updates[out++] = c;
    }
    m_updates.resize(out);
    m_updateHoles = false;
}

// --- destruction -----------------------------------------------------------------------------

void World::Destroy(GameObject& object) {
    if (object.m_world != this || object.m_destroyPending) return;
    // The flag keeps a second Destroy call from queuing the object twice.
    object.m_destroyPending = true;
    m_destroyObjects.push_back(&object);
}

void World::Destroy(Component& component) {
    if (!component.m_object || component.m_object->m_world != this || component.m_destroyPending) return;
    component.m_destroyPending = true;
    m_destroyComponents.push_back(&component);
}

void World::DestroyImmediate(GameObject& object) {
    if (object.m_world != this) return;
    // The running destruction still holds plain pointers to objects, so freeing one here could
    // leave it with a dangling pointer.
    if (m_flushing) {
        Destroy(object);
        return;
    }
    ForgetQueued(object);
    DestroyNow(object);
}

// Drops queued entries inside `object`'s subtree: it is about to go, entries would dangle.
void World::ForgetQueued(GameObject& object) {
    // Follows the queued pointers to test them, so this must run before anything in the subtree is
    // freed.
    std::erase_if(m_destroyObjects, [&](GameObject* o) { return InSubtree(o, object); });
    std::erase_if(m_destroyComponents, [&](Component* c) { return InSubtree(c->m_object, object); });
}

void World::FlushDestroys() {
    m_flushing = true;
    for (int round = 0; round < MaxDestroyRounds; ++round) {
        if (m_destroyObjects.empty() && m_destroyComponents.empty()) break;
        auto objects = std::move(m_destroyObjects);
        auto components = std::move(m_destroyComponents);
        // A moved-from vector has no guaranteed content; clearing makes sure that entries queued
        // by callbacks start a fresh list for the next round.
        m_destroyObjects.clear();
        m_destroyComponents.clear();
        // Nothing is freed yet, so every pointer is valid: keep only the topmost entries.
        auto pendingAbove = [](const GameObject* o) {
            // If a room and a lamp inside it are both queued, the lamp's entry is dropped, because
            // destroying the room takes the lamp along and would leave its pointer dangling.
            for (const GameObject* p = o->m_parent; p; p = p->m_parent)
                if (p->m_destroyPending) return true;
            return false;
        };
        std::erase_if(components, [&](Component* c) {
            return c->m_object->m_destroyPending || pendingAbove(c->m_object);
        });
        std::erase_if(objects, pendingAbove);
        // Components go before objects, while the objects that own them are still there.
        for (Component* c : components)
            DestroyNow(*c);
        for (GameObject* o : objects)
            DestroyNow(*o);
    }
    m_flushing = false;
    if (!m_destroyObjects.empty() || !m_destroyComponents.empty())
        Engine::Log::Error("World: objects keep destroying others on destruction; the rest waits a frame");
}

// The order matters: OnDisable, then its routines stop, then OnDestroy, then every list lets go of
// it, and last the memory is freed.
void World::DestroyNow(Component& c) {
    if (c.m_live) DisableNow(c);
    m_scheduler.StopAll(&c);
    NotifyDestroyed(c);
    Forget(c);
    std::erase(m_destroyComponents, &c);
    GameObject* owner = c.m_object;
    auto& list = owner->m_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it == list.end()) return;
    // Ownership moves out first, so the destructor runs at the end of the function, when the
    // owner's list no longer holds the component.
    auto doomed = std::move(*it);
    list.erase(it);
}

void World::NotifyDestroyed(Component& c) {
    // A component that never had Awake gets no OnDestroy, and the m_destroyed flag limits the
    // others to one call.
    if (!c.m_awake || c.m_destroyed) return;
    c.m_destroyed = true;
    c.m_destroyPending = true;
    c.OnDestroy();
}

void World::NotifyDestroyed(GameObject& object) {
    // Marks the whole subtree on the way down, so Destroy calls from callbacks on objects already
    // reached do nothing.
    object.m_destroyPending = true;
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        Component& c = *object.m_components[i];
        m_scheduler.StopAll(&c);
        NotifyDestroyed(c);
        Forget(c);
    }
    m_scheduler.StopAll(&object);
    for (std::size_t i = 0; i < object.m_children.size(); ++i)
        NotifyDestroyed(*object.m_children[i]);
}

void World::Forget(Component& c) {
    if (c.m_updateSlot != NoSlot) {
        m_updates[c.m_updateSlot] = nullptr;
        c.m_updateSlot = NoSlot;
        m_updateHoles = true;
    }
    c.m_live = false;
    // A component can be waiting in either start list, depending on whether UpdateComponents is in
    // the middle of its Start calls.
    Nullify(m_pendingStart, &c);
    Nullify(m_starting, &c);
}

void World::DestroyNow(GameObject& object) {
    // OnDisable goes through the whole tree before the first OnDestroy, while all of it still
    // exists.
    if (object.m_activeInHierarchy) Deactivate(object);
    NotifyDestroyed(object);
    // Done after the notifications, as callbacks may have queued more entries inside the tree.
    ForgetQueued(object);
    if (m_sceneRoot == &object) m_sceneRoot = nullptr;
    std::erase_if(m_persistent, [&](GameObject* p) { return InSubtree(p, object); });
    // Taken from its owner once the queues and scene pointers above have let go of it; the reset
    // then frees the tree.
    auto doomed = object.DetachFromOwner();
    doomed.reset();
}

// --- scenes ----------------------------------------------------------------------------------

void World::DontDestroyOnLoad(GameObject& object) {
    // Persistence belongs to whole roots, so marking a nested object keeps the entire tree above
    // and around it.
    GameObject* root = &object;
    while (root->m_parent)
        root = root->m_parent;
    if (root->m_world != this) return;
    if (std::find(m_persistent.begin(), m_persistent.end(), root) == m_persistent.end())
        m_persistent.push_back(root);
}

bool World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= m_scenePaths.size()) {
        Engine::Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    // One index is kept, so the last valid request in a frame wins.
    m_requestedScene = buildIndex;
    return true;
}

bool World::LoadSceneNow(int buildIndex) {
    if (!LoadScene(buildIndex)) return false;
    // LoadScene served as the range check here; its request is withdrawn, or EndOfFrame would load
    // the scene a second time.
    m_requestedScene = -1;
    FlushDestroys();
    return ReplaceScene(buildIndex);
}

bool World::ReplaceScene(int buildIndex) {
    const std::string& path = m_scenePaths[static_cast<std::size_t>(buildIndex)];
    // Read before anything is destroyed, so a failure can return with the current scene untouched.
    // The index must already have been checked by LoadScene.
    TemplateResult loaded = m_sceneReader ? m_sceneReader(path) : TemplateLoader().LoadFile(path);
    if (!loaded) {
        Engine::Log::Error("LoadScene: " + path + ": " + loaded.error);
        return false;
    }
    // Single mode: everything but the persistent roots goes, with its notifications.
    std::vector<GameObject*> doomed;
    // Gathered first, because DestroyNow changes m_roots and would upset a loop over it.
    for (const auto& r : m_roots)
        if (std::find(m_persistent.begin(), m_persistent.end(), r.get()) == m_persistent.end())
            doomed.push_back(r.get());
    // Makes DestroyImmediate calls from callbacks wait in the queue, so they can't free a root
    // still listed in `doomed`; the flush below handles them.
    m_flushing = true;
    for (GameObject* r : doomed) {
        ForgetQueued(*r);
        DestroyNow(*r);
    }
    m_flushing = false;
    FlushDestroys();
    m_additiveRoots.clear(); // destroyed with the rest
    m_activeScene = buildIndex;
    m_sceneRoot = &AddRoot(std::move(loaded.root));
    // By now the new root has been adopted and, if active, its Awake and OnEnable calls have run;
    // Start is still to come.
    if (m_sceneLoaded) m_sceneLoaded(buildIndex);
    return true;
}

void World::LoadSceneAdditive(std::string path, SceneDone done) {
    m_additiveRequests.push_back({std::move(path), true, std::move(done)});
}

void World::UnloadSceneAdditive(std::string path, SceneDone done) {
    m_additiveRequests.push_back({std::move(path), false, std::move(done)});
}

void World::RunAdditiveRequests() {
    // Taken out whole, so requests made by a `done` callback wait for the next frame instead of
    // growing the list being walked.
    std::vector<AdditiveRequest> requests = std::move(m_additiveRequests);
    m_additiveRequests.clear();
    for (AdditiveRequest& request : requests) {
        bool ok = false;
        if (request.load) {
            TemplateResult loaded =
                m_sceneReader ? m_sceneReader(request.path) : TemplateLoader().LoadFile(request.path);
            if (loaded) {
                // Loading one path twice keeps two entries; an unload removes the first it finds.
                m_additiveRoots.emplace_back(request.path, &AddRoot(std::move(loaded.root)));
                ok = true;
            } else {
                Engine::Log::Error("LoadSceneAdditive: " + request.path + ": " + loaded.error);
            }
        } else {
            auto it = std::find_if(m_additiveRoots.begin(), m_additiveRoots.end(),
                                   [&request](const auto& entry) { return entry.first == request.path; });
            // A root destroyed some other way since is no longer there to destroy.
            const bool alive = it != m_additiveRoots.end() &&
                               std::any_of(m_roots.begin(), m_roots.end(),
                                           [&it](const auto& root) { return root.get() == it->second; });
            // Queued, not immediate: `done` hears of success before the flush at the end destroys
            // the root.
            if (alive) Destroy(*it->second);
            if (it != m_additiveRoots.end()) m_additiveRoots.erase(it);
            ok = alive;
        }
        if (request.done) request.done(ok);
    }
    FlushDestroys();
}

} // namespace Engine::Scene
