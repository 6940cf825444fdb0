// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stacks the children top to bottom with `spacing` between them. With `childControlWidth` each
// child is as wide as the group (minus padding); its height is its own.
#include "Engine/UI/LayoutGroup.h"

namespace Engine::UI {

class VerticalLayoutGroup final : public Scene::ComponentT<VerticalLayoutGroup, LayoutGroup> {
  public:
    float spacing = 0.0f;
    bool childControlWidth = true;

    Vector2 PreferredSize(const Rect& rect) override;
    void Arrange(const Rect& rect) override;
    void Load(const nlohmann::json& properties, Scene::LoadContext& ctx) override;

  private:
    // Sets a child's width (when controlled) and fits its height; returns its size.
    Vector2 Measure(RectTransform& child, const Rect& rect);
};

} // namespace Engine::UI
