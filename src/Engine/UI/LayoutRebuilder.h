// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Layout on demand. The UI system lays everything out on each pass anyway; a rebuild does it now,
// for code that reads sizes or scroll positions before the next pass (a list that has just been
// refilled and scrolled to the top).
#include "Engine/Scene/Rect.h"

namespace Engine::UI {

using Scene::Rect;
using Scene::Vector2;

class RectTransform;

class LayoutRebuilder {
  public:
    static void ForceRebuildLayoutImmediate(RectTransform& rt);
    // One node: size fitter, own rectangle, scroll content, children's places. Returns the rectangle.
    static Rect LayoutNode(RectTransform& rt, const Rect& parentRect);
};

} // namespace Engine::UI
