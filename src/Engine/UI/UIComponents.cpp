// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/UIComponents.h"

#include "Engine/Scene/ComponentFactory.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "Engine/UI/VerticalLayoutGroup.h"

namespace Engine::UI {

// Ties each UI component type to the string key the factory knows it by, one call per type, and
// keeps no state of its own.
void UIComponents::Register(Scene::ComponentFactory& factory) {
    // The key is a string written apart from the C++ type, so renaming a class does not rename its
    // key, while changing a key breaks the template files that use it. A new component needs its
    // include above and a line here before the factory can know it by name.
    factory.Register<RectTransform>("RectTransform");
    factory.Register<Canvas>("Canvas");
    factory.Register<CanvasGroup>("CanvasGroup");
    factory.Register<Image>("Image");
    factory.Register<Label>("Label");
    factory.Register<Button>("Button");
    factory.Register<Toggle>("Toggle");
    factory.Register<ToggleGroup>("ToggleGroup");
    factory.Register<ScrollRect>("ScrollRect");
    factory.Register<Slider>("Slider");
    factory.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    factory.Register<GridLayoutGroup>("GridLayoutGroup");
    factory.Register<ContentSizeFitter>("ContentSizeFitter");
    factory.Register<RectMask>("RectMask");
    factory.Register<GraphicRaycaster>("GraphicRaycaster");
}

} // namespace Engine::UI
