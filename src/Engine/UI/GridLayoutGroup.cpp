// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/PropertyReader.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

// Works out how many columns a grid of equal cells has, how much room the block takes and where
// each child goes. PreferredSize and Arrange both take their column count from Columns with the
// same rectangle and child count, so the measured block matches the placed cells. Columns returns
// at least 1, which keeps the divisions and remainders by it valid.
int GridLayoutGroup::Columns(const Rect& rect, std::size_t childCount) const {
    const int count = std::max(1, constraintCount);
    const int n = static_cast<int>(std::min<std::size_t>(childCount, 1000000));
    if (constraint == Constraint::FixedColumnCount) return count;
    // Rounds up: 5 children in 2 rows give (5 + 1) / 2 = 3 columns.
    if (constraint == Constraint::FixedRowCount) return std::max(1, (n + count - 1) / count);
    const float inner = rect.w - padding[0] - padding[1];
    const float step = cellSize.x + spacing.x;
    if (!(step > 0.0f)) return 1;
    // A row of k cells has only k - 1 gaps, so one more spacing makes it k whole steps: 320 wide
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from
    // rounding down.
    const float fit = std::floor((inner + spacing.x + 0.001f) / step);
    return fit >= 1.0f && fit < 100000.0f ? static_cast<int>(fit) : 1;
}

Vector2 GridLayoutGroup::PreferredSize(const Rect& rect) {
    const auto n = LayoutChildren().size();
    const int cols = Columns(rect, n);
    const int rows =
        n == 0 ? 0
               : static_cast<int>((n + static_cast<std::size_t>(cols) - 1) / static_cast<std::size_t>(cols));
    // Columns left empty take no width, so a short single row is aligned by the cells it really
    // has.
    const int usedCols = std::min<int>(cols, static_cast<int>(n));
    const float w = usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x;
    const float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    return {w + padding[0] + padding[1], h + padding[2] + padding[3]};
}

void GridLayoutGroup::Arrange(const Rect& rect) {
    const auto children = LayoutChildren();
    const Vector2 need = PreferredSize(rect);
    const float x0 = padding[0] + AlignX(rect.w - need.x);
    const float y0 = padding[2] + AlignY(rect.h - need.y);
    const auto cols = static_cast<std::size_t>(Columns(rect, children.size()));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto col = static_cast<float>(i % cols), row = static_cast<float>(i / cols);
        Place(*children[i], x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y),
              cellSize.x, cellSize.y);
    }
}

void GridLayoutGroup::Load(const nlohmann::json& properties, Scene::LoadContext& ctx) {
    PropertyReader r(properties, ctx, "GridLayoutGroup");
    if (!r.OnlyKeys({"padding", "childAlignment", "cellSize", "spacing", "constraint", "constraintCount"}))
        return;
    LoadLayoutGroup(r);
    r.Read("cellSize", cellSize);
    r.Read("spacing", spacing);
    r.Read("constraintCount", constraintCount);
    // A missing key selects Flexible; an unknown name is reported and leaves the constraint
    // unchanged.
    std::string c = "Flexible";
    r.Read("constraint", c);
    if (c == "Flexible")
        constraint = Constraint::Flexible;
    else if (c == "FixedColumnCount")
        constraint = Constraint::FixedColumnCount;
    else if (c == "FixedRowCount")
        constraint = Constraint::FixedRowCount;
    else
        r.Fail("unknown constraint '" + c + "'");
}

} // namespace Engine::UI
