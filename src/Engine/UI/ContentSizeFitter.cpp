// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/ContentSizeFitter.h"

#include "Engine/UI/Label.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/PropertyReader.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

// Resizes an object to its content by writing sizeDelta, taking the preferred size from an enabled
// layout group or, failing that, from a label. With neither, Fit leaves the size alone.
void ContentSizeFitter::Awake() {
    RectTransform::RefreshPartsOf(*this);
}
void ContentSizeFitter::OnDestroy() {
    RectTransform::RefreshPartsOf(*this);
}

void ContentSizeFitter::Fit(RectTransform& rt, const Rect& parentRect) {
    const UIParts& parts = rt.Parts();
    LayoutGroup* group = parts.layout && parts.layout->Enabled() ? parts.layout : nullptr;
    Label* label = group ? nullptr : Scene::ComponentCast<Label>(parts.graphic);
    if (!group && !label) return;
    // sizeDelta is added to the span between the anchors, so that span is subtracted later. With a
    // parent 400 wide and anchors at 0.25 and 0.75 the span is 200, and content needing 260 gives
    // a sizeDelta.x of 60.
    const float spanW = parentRect.w * (rt.anchorMax.x - rt.anchorMin.x);
    const float spanH = parentRect.h * (rt.anchorMax.y - rt.anchorMin.y);
    if (horizontalFit == FitMode::PreferredSize) {
        const float w = group ? group->PreferredSize(rt.RectIn(parentRect)).x : label->PreferredWidth();
        rt.sizeDelta.x = w - spanW;
    }
    if (verticalFit == FitMode::PreferredSize) {
        // The rectangle is taken again after the width is set, because a label's height depends on
        // the width it has.
        const Rect r = rt.RectIn(parentRect);
        const float h = group ? group->PreferredSize(r).y : label->PreferredHeight(r.w);
        rt.sizeDelta.y = h - spanH;
    }
}

void ContentSizeFitter::Load(const nlohmann::json& properties, Scene::LoadContext& ctx) {
    PropertyReader r(properties, ctx, "ContentSizeFitter");
    if (!r.OnlyKeys({"horizontalFit", "verticalFit"})) return;
    auto mode = [&](const char* key, FitMode& out) {
        std::string v;
        r.Read(key, v);
        if (v.empty()) return;
        if (v == "PreferredSize")
            out = FitMode::PreferredSize;
        else if (v == "Unconstrained")
            out = FitMode::Unconstrained;
        else
            r.Fail(std::string(key) + " must be PreferredSize or Unconstrained");
    };
    mode("horizontalFit", horizontalFit);
    mode("verticalFit", verticalFit);
}

} // namespace Engine::UI
