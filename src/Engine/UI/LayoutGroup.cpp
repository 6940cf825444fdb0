// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/LayoutGroup.h"

#include "Engine/UI/PropertyReader.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

namespace {
// Supplies what concrete layout groups share: gathering children, aligning a block, positioning a
// child and loading settings. An Arrange would take LayoutChildren, offset the block with AlignX
// and AlignY, then call Place. Waking and destruction refresh the cached parts through which
// layout finds the group.
constexpr const char* kAlignmentNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                           "MiddleLeft", "MiddleCenter", "MiddleRight",
                                           "LowerLeft",  "LowerCenter",  "LowerRight"};
}

void LayoutGroup::Awake() {
    RectTransform::RefreshPartsOf(*this);
}
void LayoutGroup::OnDestroy() {
    RectTransform::RefreshPartsOf(*this);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    if (!Object()) return out;
    for (const auto& child : Object()->Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, float w, float h) {
    child.anchorMin = {0, 0};
    child.anchorMax = {0, 0};
    child.sizeDelta = {w, h};
    // RectIn subtracts the pivot share again, so x is the left edge for any pivot: x 10, w 100,
    // pivot 0.5 stores 60, and 60 - 50 = 10.
    child.anchoredPosition = {x + w * child.pivot.x, y + h * child.pivot.y};
}

float LayoutGroup::AlignX(float free) const {
    // The enum runs row by row, so MiddleRight (5) gives column 2 here and row 1 in AlignY.
    const int col = static_cast<int>(childAlignment) % 3;
    return free <= 0 ? 0 : free * 0.5f * static_cast<float>(col);
}

float LayoutGroup::AlignY(float free) const {
    const int row = static_cast<int>(childAlignment) / 3;
    return free <= 0 ? 0 : free * 0.5f * static_cast<float>(row);
}

void LayoutGroup::LoadLayoutGroup(PropertyReader& r) {
    r.ReadPadding("padding", padding);
    std::string align;
    r.Read("childAlignment", align);
    // An absent key keeps the current alignment.
    if (align.empty()) return;
    for (int i = 0; i < 9; ++i)
        if (align == kAlignmentNames[i]) {
            // The index becomes the enum value, so kAlignmentNames must keep the enum's order.
            childAlignment = static_cast<ChildAlignment>(i);
            return;
        }
    r.Fail("unknown childAlignment '" + align + "'");
}

} // namespace Engine::UI
