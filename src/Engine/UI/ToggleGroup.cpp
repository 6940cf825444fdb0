// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/ToggleGroup.h"

#include <algorithm>

#include "Engine/UI/PropertyReader.h"
#include "Engine/UI/Toggle.h"

namespace Engine::UI {

// Keeps two lists of toggle pointers: members, whose link back to the group is cleared when it
// dies, and registered toggles, which the queries and switching work on. Neither list takes a
// duplicate, and removing a toggle that is absent does nothing. Loops that switch toggles run over
// a copy, so a toggle registered or unregistered by a setter call cannot upset the iteration.
ToggleGroup::~ToggleGroup() {
    const auto members = m_members;
    for (Toggle* t : members)
        t->m_group = nullptr;
}

void ToggleGroup::AddMember(Toggle& t) {
    if (std::find(m_members.begin(), m_members.end(), &t) == m_members.end()) m_members.push_back(&t);
}

void ToggleGroup::RemoveMember(Toggle& t) {
    std::erase(m_members, &t);
}

void ToggleGroup::Register(Toggle& t) {
    if (std::find(m_registered.begin(), m_registered.end(), &t) == m_registered.end())
        m_registered.push_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
    std::erase(m_registered, &t);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_registered.begin(), m_registered.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : m_registered)
        if (t->IsOn()) on.push_back(t);
    return on;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
    for (Toggle* t : m_registered)
        if (t->IsOn()) return t;
    return nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    const auto toggles = m_registered;
    for (Toggle* t : toggles) {
        if (t == &on) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool old = allowSwitchOff;
    // Raised only for the loop and then put back, so an EnsureValidState call made meanwhile
    // returns at once instead of switching a toggle on.
    allowSwitchOff = true;
    const auto toggles = m_registered;
    for (Toggle* t : toggles) {
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn() || m_registered.empty()) return;
    // The empty check above guards front(). With A and B registered in that order and both off, A
    // is switched on.
    m_registered.front()->SetIsOn(true);
}

void ToggleGroup::Load(const nlohmann::json& properties, Scene::LoadContext& ctx) {
    PropertyReader r(properties, ctx, "ToggleGroup");
    if (!r.OnlyKeys({"allowSwitchOff"})) return;
    r.Read("allowSwitchOff", allowSwitchOff);
}

} // namespace Engine::UI
