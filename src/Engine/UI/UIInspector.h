// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the automation driver (and tests) ask of UI elements: does it take a pointer, where is it
// on the canvas, what does it read. Works on any object; objects without UI parts answer no.
#include <optional>
#include <string>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Rect.h"

namespace Engine::UI {

using Scene::Rect;
using Scene::Vector2;

class Label;

class UIInspector {
  public:
    // Active in the hierarchy, and every canvas above it is enabled (a disabled canvas hides all).
    static bool IsShown(const Scene::GameObject& object);
    // Shown, and it (not a parent) has a live component that takes a press or click (button, toggle,
    // slider, scroll view, or a game component with a click handler), and its controls are not
    // switched off (interactable) nor let the pointer through (opacity groups).
    static bool TakesPointer(const Scene::GameObject& object);
    // Its RectTransform's rectangle on the logical canvas, now; none without a RectTransform.
    static std::optional<Rect> ScreenRect(const Scene::GameObject& object);
    // The label on the object, if any.
    static Label* LabelOf(const Scene::GameObject& object);
    // The label's text without markup; none when the object has no label.
    static std::optional<std::string> PlainText(const Scene::GameObject& object);
    // The object's label, as last drawn, spills out of its box (see Label::Overflows).
    static bool TextOverflows(const Scene::GameObject& object);
};

} // namespace Engine::UI
