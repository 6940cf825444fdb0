// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/Button.h"

#include "Engine/UI/PropertyReader.h"

namespace Engine::UI {

// Runs the onClick listeners for a pointer click or a direct call; both paths meet in Press, which
// does nothing while the button is not interactable.
void Button::Press() {
    if (!IsInteractable()) return;
    NotifyPress();
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Load(const nlohmann::json& properties, Scene::LoadContext& ctx) {
    PropertyReader r(properties, ctx, "Button");
    if (!r.OnlyKeys({"interactable", "targetGraphic", "normalColor", "pressedColor", "disabledColor"}))
        return;
    LoadSelectable(r);
}

} // namespace Engine::UI
