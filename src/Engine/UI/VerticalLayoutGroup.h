// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stacks the children top to bottom with `spacing` between them. With `childControlWidth` each
// child is as wide as the group (minus padding); its height is its own.
//
// A long list of rows of one height can be virtual: `virtualRows` says how many rows the list has,
// their height, and which of them the shown children are (from `first` on, in child order). The
// group then is as tall as all the rows, found without visiting them, and places the children at
// their rows' places; the list's owner makes children only for the rows in view and says so.
#include <cstddef>
#include <functional>
#include <optional>

#include "Engine/UI/LayoutGroup.h"

namespace Engine::UI {

class VerticalLayoutGroup final : public Scene::ComponentT<VerticalLayoutGroup, LayoutGroup> {
  public:
    float spacing = 0.0f;
    bool childControlWidth = true;

    struct VirtualRows {
        std::size_t count = 0;
        std::size_t first = 0;
        float rowHeight = 0.0f;
        // Brings a row into view (scrolls to it) so that it is made; the automation driver asks it
        // for a row that a script names and that is not made yet.
        std::function<void(std::size_t row)> reveal;
    };
    std::optional<VirtualRows> virtualRows;
    // The distance from one row's top to the next.
    float RowStride() const { return virtualRows ? virtualRows->rowHeight + spacing : 0.0f; }

    Vector2 PreferredSize(const Rect& rect) override;
    void Arrange(const Rect& rect) override;
    void Load(const nlohmann::json& properties, Scene::LoadContext& ctx) override;

  private:
    // Sets a child's width (when controlled) and fits its height; returns its size.
    Vector2 Measure(RectTransform& child, const Rect& rect);
};

} // namespace Engine::UI
