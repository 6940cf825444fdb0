// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/Toggle.h"

#include "Engine/Scene/CloneMap.h"
#include "Engine/UI/PropertyReader.h"
#include "Engine/UI/ToggleGroup.h"

namespace Engine::UI {

// Keeps a switch's state, its graphic and its group in step. Group changes here go through Link,
// which handles membership; registration is separate, made by SetGroup or OnEnable while the
// toggle is active and dropped by OnDisable or Link. Clicks run through Press to Set, which
// settles the group, then the graphic, then calls listeners.
Toggle::Toggle(const Toggle& other)
    : ComponentT(other), graphic(other.graphic), onValueChanged(other.onValueChanged), m_isOn(other.m_isOn) {
    Link(other.m_group);
}

Toggle::~Toggle() {
    Link(nullptr);
}

// Leaves the old group completely before joining the new one. The destructor passes null, so the
// group is told before the toggle goes away.
void Toggle::Link(ToggleGroup* group) {
    if (m_group == group) return;
    if (m_group) {
        m_group->Unregister(*this);
        m_group->RemoveMember(*this);
    }
    m_group = group;
    if (m_group) m_group->AddMember(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    Link(group);
    if (!m_group || !IsActiveAndEnabled()) return;
    m_group->Register(*this);
    if (m_isOn) m_group->NotifyToggleOn(*this, true);
}

void Toggle::OnEnable() {
    if (m_group) {
        m_group->Register(*this);
        if (m_isOn) m_group->NotifyToggleOn(*this, false);
    }
    ShowGraphic();
}

// Membership is kept, so OnEnable can register with the same group again.
void Toggle::OnDisable() {
    if (m_group) m_group->Unregister(*this);
    Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
    if (m_isOn == on) return;
    const bool inGroup = m_group && m_group->IsActiveAndEnabled() && IsActiveAndEnabled();
    // The last toggle on in a strict group cannot be switched off; it stays on.
    if (!on && inGroup && !m_group->allowSwitchOff && m_group->FirstActiveToggle() == this &&
        m_group->ActiveToggles().size() == 1)
        return;
    // Stored before the group is notified, so code reached from there already sees the new state.
    m_isOn = on;
    if (on && inGroup) m_group->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(m_isOn);
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetEnabled(m_isOn);
}

void Toggle::Press() {
    if (!IsInteractable()) return;
    NotifyPress();
    SetIsOn(!m_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    Press();
}

// The copy constructor joined the original's group; this moves the clone to the mapped one.
void Toggle::OnCloned(const Scene::CloneMap& map) {
    Selectable::OnCloned(map);
    graphic = map.Map(graphic);
    Link(map.Map(m_group));
}

void Toggle::Load(const nlohmann::json& properties, Scene::LoadContext& ctx) {
    PropertyReader r(properties, ctx, "Toggle");
    if (!r.OnlyKeys({"interactable", "targetGraphic", "normalColor", "pressedColor", "disabledColor", "isOn",
                     "graphic", "group"}))
        return;
    LoadSelectable(r);
    // Written directly, so loading runs no listeners; ShowGraphic at the end brings the graphic in
    // line.
    r.Read("isOn", m_isOn);
    if (auto* o = r.ReadObject("graphic")) {
        graphic = o->GetComponent<Graphic>();
        if (!graphic) r.Fail("graphic has no image or label");
    }
    if (auto* o = r.ReadObject("group")) {
        auto* g = o->GetComponent<ToggleGroup>();
        if (!g) r.Fail("group has no ToggleGroup");
        Link(g);
    }
    ShowGraphic();
}

} // namespace Engine::UI
