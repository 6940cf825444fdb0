// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/Selectable.h"

#include "Engine/Scene/CloneMap.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/PropertyReader.h"

namespace Engine::UI {
namespace {

// Tracks whether a control is held and switched on, and shows it as a tint on the target graphic.
// Pointer events and the interactable switch change the two flags, and each change ends in
// ApplyTint. One observer, shared by all controls and made on first use, is told of presses
// through NotifyPress.
Selectable::PressObserver& Observer() {
    static Selectable::PressObserver observer;
    return observer;
}

} // namespace

void Selectable::SetPressObserver(PressObserver observer) {
    Observer() = std::move(observer);
}

void Selectable::NotifyPress() const {
    if (Observer()) Observer()(*this);
}

// The held state is not copied, so a copy of a control under the pointer starts out released.
Selectable::Selectable(const Selectable& other)
    : Component(other), targetGraphic(other.targetGraphic), normalColor(other.normalColor),
      pressedColor(other.pressedColor), disabledColor(other.disabledColor), pressCue(other.pressCue),
      m_interactable(other.m_interactable) {}

void Selectable::SetInteractable(bool on) {
    m_interactable = on;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    if (!m_interactable || !IsActiveAndEnabled() || !Object()) return false;
    return CanvasGroup::Combined(*Object()).interactable;
}

void Selectable::Awake() {
    // A graphic that is already set is kept; the control's own one is only the default.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::ApplyTint() {
    if (!targetGraphic) return;
    // Looks at the control's own switch alone: a group above that blocks interaction does not
    // change the tint.
    if (!m_interactable)
        targetGraphic->SetTint(disabledColor);
    else
        targetGraphic->SetTint(m_pressed ? pressedColor : normalColor);
}

void Selectable::OnDisable() {
    // Without this a control disabled while held would still look pressed when enabled again.
    m_pressed = false;
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    m_pressed = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Released without asking IsInteractable, so a control switched off during a press does not
    // stay held.
    m_pressed = false;
    ApplyTint();
}

void Selectable::OnCloned(const Scene::CloneMap& map) {
    targetGraphic = map.Map(targetGraphic);
}

void Selectable::LoadSelectable(PropertyReader& r) {
    r.Read("interactable", m_interactable);
    r.Read("normalColor", normalColor);
    r.Read("pressedColor", pressedColor);
    r.Read("disabledColor", disabledColor);
    if (auto* o = r.ReadObject("targetGraphic")) {
        targetGraphic = o->GetComponent<Graphic>();
        if (!targetGraphic) r.Fail("targetGraphic has no image or label");
    }
}

} // namespace Engine::UI
