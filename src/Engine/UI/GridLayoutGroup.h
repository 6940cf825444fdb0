// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places the children in a grid of equal cells, left to right then top to bottom. The number of
// columns is fixed (`FixedColumnCount`), follows from a fixed number of rows, or is as many as fit
// the group's width (`Flexible`). The block of cells is aligned by `childAlignment`.
#include "Engine/UI/LayoutGroup.h"

namespace Engine::UI {

class GridLayoutGroup final : public Scene::ComponentT<GridLayoutGroup, LayoutGroup> {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    int Columns(const Rect& rect, std::size_t childCount) const;
    Vector2 PreferredSize(const Rect& rect) override;
    void Arrange(const Rect& rect) override;
    void Load(const nlohmann::json& properties, Scene::LoadContext& ctx) override;
};

} // namespace Engine::UI
