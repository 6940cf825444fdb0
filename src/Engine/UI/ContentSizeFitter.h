// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sizes its object to what its content needs: the layout group on the same object, or else the
// label's text (a scroll view's content, a growing log text).
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Rect.h"

namespace Engine::UI {

using Scene::Rect;
using Scene::Vector2;

class RectTransform;

class ContentSizeFitter final : public Scene::ComponentT<ContentSizeFitter> {
  public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::PreferredSize;

    // Sets the size of `rt` (on this object) inside its parent's rectangle.
    void Fit(RectTransform& rt, const Rect& parentRect);
    void Load(const nlohmann::json& properties, Scene::LoadContext& ctx) override;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Engine::UI
