// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Scene/GameObject.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/World.h"

namespace Engine::Scene {

namespace {
// Implements the scene-tree node: activity, sibling order, transforms, cloning and destruction. A
// node is owned by its parent's child list or its world's root list, and a move takes its
// unique_ptr out with DetachFromOwner and puts it back with AttachTo. Whether a node is active in
// the hierarchy is cached; outside a world the cache is refreshed here, inside one the change is
// handed to the World, as is destruction. World position and scale are not cached but worked out
// up the parent chain on each call.
std::uint64_t g_nextInstanceId = 1;

// An axis scaled to zero has no inverse; returning 0 keeps infinities and NaN out of stored
// transforms.
float SafeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}
} // namespace

GameObject::GameObject(std::string name) : m_name(std::move(name)), m_instanceId(g_nextInstanceId++) {}

// Children first, then components: by now the World has delivered every notification.
GameObject::~GameObject() {
    // Members are destroyed in reverse order of declaration, which would drop the components
    // first, hence the explicit clears.
    m_children.clear();
    m_components.clear();
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    const bool parentActive = m_parent ? m_parent->m_activeInHierarchy : true;
    const bool now = active && parentActive;
    // Below an inactive parent only the object's own flag changes; it takes effect once the parent
    // becomes active.
    if (now == m_activeInHierarchy) return;
    if (!m_world) {
        RecomputeActive(parentActive);
        return;
    }
    if (now)
        m_world->Activate(*this);
    else
        m_world->Deactivate(*this);
}

// Works from the top down, because each child needs its parent's fresh result.
void GameObject::RecomputeActive(bool parentActive) {
    m_activeInHierarchy = parentActive && m_activeSelf;
    for (auto& c : m_children)
        c->RecomputeActive(m_activeInHierarchy);
}

GameObject* GameObject::Child(std::size_t index) const {
    return index < m_children.size() ? m_children[index].get() : nullptr;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& c : m_children)
        if (c->m_name == name) return c.get();
    return nullptr;
}

// Follows the first child matching each part and never backtracks to a later sibling of the same
// name. "Panel/Title" gives "Panel" with "Title" left over, then "Title" with nothing left, which
// ends the loop. Empty parts and "." are skipped, so "Panel//Title" finds the same object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        at = at->FindChild(part);
    }
    return const_cast<GameObject*>(at);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = m_parent; o; o = o->m_parent)
        if (o == &ancestor) return true;
    return false;
}

// Also returns 0 for a detached root, which has no siblings.
std::size_t GameObject::SiblingIndex() const {
    if (m_parent) {
        const auto& list = m_parent->m_children;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == this) return i;
    } else if (m_world) {
        const auto& list = m_world->m_roots;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == this) return i;
    }
    return 0;
}

// The index is the place the object ends up in, counted after its removal: moving A to 2 in A, B,
// C, D leaves B, C, D, and inserting at 2 gives B, C, A, D.
void GameObject::SetSiblingIndex(std::size_t index) {
    std::vector<std::unique_ptr<GameObject>>* list = m_parent  ? &m_parent->m_children
                                                     : m_world ? &m_world->m_roots
                                                               : nullptr;
    if (!list || list->empty()) return;
    const std::size_t from = SiblingIndex();
    index = std::min(index, list->size() - 1);
    if (from == index) return;
    auto self = std::move((*list)[from]);
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(from));
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() {
    // The cast gives the largest size_t, which SetSiblingIndex clamps to the last place.
    SetSiblingIndex(static_cast<std::size_t>(-1));
}

// Recurses through the parent's TransformPoint up to the root. With a parent at x = 10 and scale
// 2, a local x of 3 gives 10 + 2 * 3 = 16.
Vector3 GameObject::Position() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void GameObject::SetPosition(Vector3 worldPosition) {
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(worldPosition) : worldPosition;
}

Vector3 GameObject::LossyScale() const {
    return m_parent ? Vector3::Scale(m_parent->LossyScale(), m_localScale) : m_localScale;
}

Vector3 GameObject::TransformPoint(Vector3 local) const {
    return Position() + Vector3::Scale(LossyScale(), local);
}

// Undoes TransformPoint: for the same parent, world x 16 gives (16 - 10) / 2 = 3. On an axis of
// zero scale the result is 0.
Vector3 GameObject::InverseTransformPoint(Vector3 world) const {
    const Vector3 d = world - Position();
    const Vector3 s = LossyScale();
    return {SafeDivide(d.x, s.x), SafeDivide(d.y, s.y), SafeDivide(d.z, s.z)};
}

// Hands ownership to the caller, so dropping the result destroys the object. m_world stays set,
// which is how AttachTo tells a move within a world from a tree joining one.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    std::vector<std::unique_ptr<GameObject>>* list = m_parent  ? &m_parent->m_children
                                                     : m_world ? &m_world->m_roots
                                                               : nullptr;
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
    if (it == list->end()) return nullptr;
    auto self = std::move(*it);
    list->erase(it);
    m_parent = nullptr;
    return self;
}

void GameObject::SetWorldRecursive(World* world) {
    m_world = world;
    for (auto& c : m_children)
        c->SetWorldRecursive(world);
}

bool GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == m_parent) return true;
    // Moving below a descendant would make the tree own itself, cut off from its root.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Engine::Log::Error("SetParent: '" + m_name + "' cannot move below itself");
        return false;
    }
    if (parent && parent->m_world != m_world) {
        Engine::Log::Error("SetParent: '" + m_name + "' and its new parent are in different worlds");
        return false;
    }
    if (!parent && !m_world) {
        Engine::Log::Error("SetParent: '" + m_name + "' would have no owner");
        return false;
    }
    // No list reachable from here holds the unique_ptr of such a root, so there is nothing to
    // detach.
    if (!m_parent && !m_world) {
        Engine::Log::Error("SetParent: '" + m_name + "' is a detached root; use AddChild");
        return false;
    }
    // Measured before detaching, since both values depend on the old parent.
    const Vector3 worldPosition = Position();
    const Vector3 worldScale = LossyScale();
    auto self = DetachFromOwner();
    const std::size_t end = parent ? parent->m_children.size() : m_world->m_roots.size();
    AttachTo(parent, std::move(self), end, worldPositionStays, worldPosition, worldScale);
    return true;
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child, bool worldPositionStays) {
    // Taken before the pointer is moved away; the child must not be null.
    GameObject& ref = *child;
    const Vector3 worldPosition = ref.Position();
    const Vector3 worldScale = ref.LossyScale();
    ref.m_parent = nullptr;
    ref.AttachTo(this, std::move(child), m_children.size(), worldPositionStays, worldPosition, worldScale);
    return ref;
}

GameObject& GameObject::CreateChild(std::string name) {
    return AddChild(Create(std::move(name)));
}

// Places `self` (already detached) into parent's children (or its world's roots) and brings
// activity and world membership up to date, with the notifications that implies.
void GameObject::AttachTo(GameObject* parent, std::unique_ptr<GameObject> self, std::size_t index,
                          bool worldPositionStays, Vector3 worldPosition, Vector3 worldScale) {
    World* world = parent ? parent->m_world : m_world;
    // Both old states are read before anything below can change them.
    const bool wasInWorld = m_world != nullptr;
    const bool wasActive = m_activeInHierarchy;
    m_parent = parent;
    auto& list = parent ? parent->m_children : world->m_roots;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), std::move(self));
    if (worldPositionStays) {
        // Needs the new m_parent, because SetPosition converts through it. The scale is divided
        // likewise: world scale 4 under a parent of scale 2 becomes local scale 2.
        SetPosition(worldPosition);
        const Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
        m_localScale = {SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y),
                        SafeDivide(worldScale.z, ps.z)};
    }
    const bool parentActive = parent ? parent->m_activeInHierarchy : true;
    if (!world) {
        RecomputeActive(parentActive);
        return;
    }
    if (!wasInWorld) {
        world->Adopt(*this);
        return;
    }
    // A move within one world notifies only when the effective state flips; between two active
    // parents nothing is delivered.
    const bool now = parentActive && m_activeSelf;
    if (now && !wasActive) world->Activate(*this);
    if (!now && wasActive) world->Deactivate(*this);
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    // The owner is set before the component can be awakened, so Awake can already use Object().
    ref.m_object = this;
    m_components.push_back(std::move(component));
    if (m_world && m_activeInHierarchy) m_world->AwakeAndEnable(ref);
    return ref;
}

RoutineId GameObject::StartRoutine(Routine routine) {
    if (!m_world || !m_activeInHierarchy) {
        Engine::Log::Error("StartRoutine: object '" + m_name + "' is not active in a world");
        return 0;
    }
    return m_world->Routines().Start(this, std::move(routine));
}

void GameObject::StopRoutine(RoutineId id) {
    if (m_world) m_world->Routines().Stop(id);
}

void GameObject::StopAllRoutines() {
    if (m_world) m_world->Routines().StopAll(this);
}

std::unique_ptr<GameObject> GameObject::Clone() const {
    CloneMap map;
    auto copy = CloneInto(map);
    // References are remapped once every copy exists, so a component may point anywhere in the tree.
    std::vector<Component*> copied;
    // Inactive objects are included; otherwise their components would keep pointing into the
    // original tree.
    copy->GetComponentsInChildren(copied, true);
    for (Component* c : copied)
        c->OnCloned(map);
    return copy;
}

std::unique_ptr<GameObject> GameObject::CloneInto(CloneMap& map) const {
    // Create gives the copy an instance id of its own.
    auto copy = Create(m_name);
    map.Add(this, copy.get());
    copy->m_localPosition = m_localPosition;
    copy->m_localScale = m_localScale;
    copy->m_activeSelf = m_activeSelf;
    copy->m_activeInHierarchy = m_activeSelf; // a detached root
    for (const auto& c : m_components) {
        // Components awaiting destruction get no copy and no map entry, so CloneMap::Map returns
        // references to them unchanged.
        if (c->m_destroyPending) continue;
        auto cc = c->Clone();
        if (!cc) continue;
        cc->m_object = copy.get();
        map.Add(c.get(), cc.get());
        copy->m_components.push_back(std::move(cc));
    }
    for (const auto& child : m_children) {
        if (child->m_destroyPending) continue;
        auto cc = child->CloneInto(map);
        cc->m_parent = copy.get();
        copy->m_children.push_back(std::move(cc));
    }
    // Each nested call treats its subtree as a root; the enclosing call then corrects it, so an
    // active child of an inactive parent ends up inactive in the hierarchy.
    copy->RecomputeActive(true);
    return copy;
}

void GameObject::Destroy(GameObject* object) {
    if (!object) return;
    if (World* world = object->m_world) {
        world->Destroy(*object);
        return;
    }
    if (object->m_parent)
        object->DetachFromOwner().reset();
    else
        Engine::Log::Error("Destroy: '" + object->m_name + "' is a detached root; drop its owner instead");
}

void GameObject::Destroy(Component* component) {
    if (!component) return;
    GameObject* owner = component->m_object;
    if (owner && owner->m_world) {
        owner->m_world->Destroy(*component);
        return;
    }
    if (!owner) return;
    auto& list = owner->m_components;
    // Erasing the unique_ptr frees the component immediately, without notifications.
    std::erase_if(list, [component](const auto& p) { return p.get() == component; });
}

} // namespace Engine::Scene
