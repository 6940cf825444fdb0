// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button: a click on it (press and release over it, not dragged away) runs its listeners
// while it is interactable.
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIEvent.h"

namespace Engine::UI {

class Button final : public Scene::ComponentT<Button, Selectable>, public IPointerClickHandler {
  public:
    UIEvent<> onClick;

    // What a click does; code and the automation driver may call it directly.
    void Press() override;

    void OnPointerClick(PointerEventData& e) override;
    void Load(const nlohmann::json& properties, Scene::LoadContext& ctx) override;
};

} // namespace Engine::UI
