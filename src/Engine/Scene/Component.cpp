// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Scene/Component.h"

#include <typeinfo>

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentFactory.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/World.h"

namespace Engine::Scene {

// Connects a component to the world its object belongs to. Enabling and routine calls reach the
// World through the owning object, so without an owner or world SetEnabled only stores its flag,
// StartRoutine fails and the stop calls do nothing.
Component::~Component() = default;

World* Component::GetWorld() const {
    return m_object ? m_object->GetWorld() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    // The flag is kept even when nothing can be delivered yet, as before Awake or on an inactive
    // object.
    m_enabled = enabled;
    World* world = GetWorld();
    // A non-null world implies a non-null m_object, so the dereference at the end holds.
    if (!world || !m_awake || m_destroyPending || !m_object->ActiveInHierarchy()) return;
    if (enabled && !m_live) world->EnableNow(*this);
    if (!enabled && m_live) world->DisableNow(*this);
}

std::string_view Component::TypeName() const {
    // typeid on the dereferenced this yields the runtime class, so a derived component finds its
    // own entry.
    const std::string_view registered = ComponentFactory::Shared().NameOf(typeid(*this));
    return registered.empty() ? std::string_view(typeid(*this).name()) : registered;
}

RoutineId Component::StartRoutine(Routine routine) {
    World* world = GetWorld();
    if (!world || !m_object->ActiveInHierarchy()) {
        Engine::Log::Error("StartRoutine: object '" + (m_object ? m_object->Name() : std::string("?")) +
                           "' is not active in a world");
        return 0;
    }
    return world->Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (World* world = GetWorld()) world->Routines().Stop(id);
}

void Component::StopAllRoutines() {
    if (World* world = GetWorld()) world->Routines().StopAll(this);
}

void Component::OnCloned(const CloneMap& map) {
    (void)map;
}

void Component::Load(const nlohmann::json& properties, LoadContext& ctx) {
    (void)properties;
    (void)ctx;
}

} // namespace Engine::Scene
