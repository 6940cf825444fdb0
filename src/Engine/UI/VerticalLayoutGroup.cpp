// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/VerticalLayoutGroup.h"

#include <algorithm>

#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/PropertyReader.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

// Lays children out in a column; PreferredSize and Arrange both go through Measure. Measuring
// writes to the child's anchors and, when the width is controlled, its sizeDelta, so merely asking
// for the preferred size changes the children. The width is set before the fitter runs, so a
// fitter that derives height from width works with the new one.
Vector2 VerticalLayoutGroup::Measure(RectTransform& child, const Rect& rect) {
    const float inner = rect.w - padding[0] - padding[1];
    child.anchorMin = {0, 0};
    child.anchorMax = {0, 0};
    if (childControlWidth) child.sizeDelta.x = std::max(0.0f, inner);
    if (auto* fitter = child.Parts().fitter; fitter && fitter->Enabled()) fitter->Fit(child, rect);
    return child.sizeDelta;
}

Vector2 VerticalLayoutGroup::PreferredSize(const Rect& rect) {
    float h = padding[2] + padding[3], w = 0;
    const auto children = LayoutChildren();
    if (virtualRows) {
        for (RectTransform* child : children)
            w = std::max(w, Measure(*child, rect).x);
        const auto rows = static_cast<float>(virtualRows->count);
        // The gap lies between rows only, and an empty list gets none: 10 rows of 30 with spacing
        // 5 add 300 + 45 = 345.
        h += rows * virtualRows->rowHeight + (rows > 0 ? (rows - 1) * spacing : 0.0f);
        return {w + padding[0] + padding[1], h};
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vector2 size = Measure(*children[i], rect);
        h += size.y + (i > 0 ? spacing : 0.0f);
        w = std::max(w, size.x);
    }
    return {w + padding[0] + padding[1], h};
}

void VerticalLayoutGroup::Arrange(const Rect& rect) {
    const auto children = LayoutChildren();
    std::vector<Vector2> sizes;
    sizes.reserve(children.size());
    float total = padding[2] + padding[3];
    for (std::size_t i = 0; i < children.size(); ++i) {
        sizes.push_back(Measure(*children[i], rect));
        total += sizes.back().y + (i > 0 ? spacing : 0.0f);
    }
    float y = padding[2] + AlignY(rect.h - total);
    // Replaces the aligned start, since total covers just the children that exist. With top
    // padding 10, first 4, height 30 and spacing 5, y is 10 + 4 * 35 = 150.
    if (virtualRows) y = padding[2] + static_cast<float>(virtualRows->first) * RowStride();
    const float inner = rect.w - padding[0] - padding[1];
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float x = padding[0] + AlignX(inner - sizes[i].x);
        Place(*children[i], x, y, sizes[i].x, sizes[i].y);
        // Virtual rows step by the stride, so a child of another height does not shift those
        // below.
        y += virtualRows ? RowStride() : sizes[i].y + spacing;
    }
}

void VerticalLayoutGroup::Load(const nlohmann::json& properties, Scene::LoadContext& ctx) {
    PropertyReader r(properties, ctx, "VerticalLayoutGroup");
    if (!r.OnlyKeys({"padding", "childAlignment", "spacing", "childControlWidth"})) return;
    LoadLayoutGroup(r);
    r.Read("spacing", spacing);
    r.Read("childControlWidth", childControlWidth);
}

} // namespace Engine::UI
