// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A canvas: the root of a group of UI elements drawn together, above the world. A canvas with no
// canvas above it, or one with override sorting, sorts on its own by `sortingOrder` (higher draws
// on top; equal orders draw in hierarchy order); a nested canvas without override sorting is
// drawn as part of the canvas above it.
#include "Engine/Scene/GameObject.h"

namespace Engine::UI {

class Canvas final : public Scene::ComponentT<Canvas> {
  public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    // The nearest enabled canvas above this one, or null.
    Canvas* ParentCanvas() const;
    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    bool SortsOnItsOwn() const { return overrideSorting || IsRootCanvas(); }
    // The order this canvas's elements are drawn by.
    int EffectiveSortingOrder() const;

    void Load(const nlohmann::json& properties, Scene::LoadContext& ctx) override;

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine::UI
