// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registers the UI toolkit's components with a component factory under the names template files
// use: RectTransform, Canvas, CanvasGroup, Image, Label, Button, Toggle, ToggleGroup, ScrollRect,
// Slider, VerticalLayoutGroup, GridLayoutGroup, ContentSizeFitter, RectMask, GraphicRaycaster.
namespace Engine::Scene {
class ComponentFactory;
}

namespace Engine::UI {

class UIComponents {
  public:
    static void Register(Scene::ComponentFactory& factory);
};

} // namespace Engine::UI
