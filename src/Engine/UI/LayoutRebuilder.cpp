// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/LayoutRebuilder.h"

#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"

namespace Engine::UI {

namespace {

// Lays out a subtree depth first, parents before children, because LayoutNode's Arrange sets
// placements that the children read on their own turn. An object without a RectTransform passes
// its parent's rectangle through.
void Rebuild(Scene::GameObject& object, const Rect& parentRect) {
    Rect rect = parentRect;
    if (auto* rt = object.GetComponent<RectTransform>()) rect = LayoutRebuilder::LayoutNode(*rt, parentRect);
    for (const auto& child : object.Children())
        if (child->ActiveSelf()) Rebuild(*child, rect);
}

} // namespace

Rect LayoutRebuilder::LayoutNode(RectTransform& rt, const Rect& parentRect) {
    const UIParts& parts = rt.Parts();
    // Fitting comes first because it may change the size that RectIn reads next.
    if (parts.fitter && parts.fitter->Enabled()) parts.fitter->Fit(rt, parentRect);
    const Rect rect = rt.RectIn(parentRect);
    rt.SetLastRect(rect);
    if (parts.scroll && parts.scroll->Enabled()) parts.scroll->LayoutContent();
    if (parts.layout && parts.layout->Enabled()) parts.layout->Arrange(rect);
    return rect;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rt) {
    if (!rt.Object()) return;
    // Ancestors supply their current rectangle but are not laid out again.
    Rebuild(*rt.Object(), RectTransform::ParentRect(*rt.Object()));
}

} // namespace Engine::UI
