// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opacity and input switch for everything below an object: `alpha` multiplies into every element
// drawn below it (groups nest by multiplying, unless one ignores its parents), `interactable`
// false disables the controls below, `blocksRaycasts` false lets the pointer pass through.
#include "Engine/Scene/GameObject.h"

namespace Engine::UI {

class CanvasGroup final : public Scene::ComponentT<CanvasGroup> {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void SetAlpha(float a) { alpha = a < 0.0f ? 0.0f : a > 1.0f ? 1.0f : a; }

    // The combined state of every enabled group on this object and above.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Combined(const Scene::GameObject& object);
    // Folds one object's groups into a state inherited from above.
    static void Apply(const Scene::GameObject& object, State& state);

    void Load(const nlohmann::json& properties, Scene::LoadContext& ctx) override;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Engine::UI
