// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of the layout groups: they place the shown children (those with a RectTransform) inside
// the group's rectangle minus its padding. A placed child is anchored at the group's top-left
// corner; its size comes from its own RectTransform (or its size fitter) unless the group controls
// it. The UI system arranges every group on each pass; LayoutRebuilder does it on demand.
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Rect.h"

namespace Engine::UI {

using Scene::Rect;
using Scene::Vector2;

class RectTransform;
class PropertyReader;

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class LayoutGroup : public Scene::Component {
  public:
    float padding[4] = {0, 0, 0, 0}; // left, right, top, bottom
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    // The size the children need (padding included), for a content size fitter.
    virtual Vector2 PreferredSize(const Rect& rect) = 0;
    // Places the children inside `rect`, the group's own rectangle.
    virtual void Arrange(const Rect& rect) = 0;

  protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;
    void Awake() override;
    void OnDestroy() override;

    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child at (x, y) from the group's top-left with a size.
    static void Place(RectTransform& child, float x, float y, float w, float h);
    float AlignX(float free) const; // offset of a block inside free horizontal space
    float AlignY(float free) const;
    void LoadLayoutGroup(PropertyReader& r);
};

} // namespace Engine::UI
