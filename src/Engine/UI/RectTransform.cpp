// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/RectTransform.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/PropertyReader.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollRect.h"

namespace Engine::UI {

// Converts anchors, pivot, position and size into rectangles, and caches pointers to the object's
// UI components. RectIn adds the corner offsets to the anchor points, while ScreenRect and
// ParentRect call each other up the hierarchy until no ancestor has a RectTransform. OffsetMax
// minus OffsetMin equals sizeDelta, and the setters rely on this to move one corner while the
// other stays. The cached parts hold only until components change, so those components ask for a
// refresh.
Vector2 RectTransform::OffsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::OffsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1.0f - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1.0f - pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Taken before the fields change, since it depends on both. With pivot 0.25, moving the
    // minimum from 35 to 55 against a maximum of 135 gives size 80 and position 75.
    const Vector2 max = OffsetMax();
    sizeDelta = {max.x - v.x, max.y - v.y};
    anchoredPosition = {v.x + sizeDelta.x * pivot.x, v.y + sizeDelta.y * pivot.y};
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 min = OffsetMin();
    sizeDelta = {v.x - min.x, v.y - min.y};
    anchoredPosition = {min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y};
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

Rect RectTransform::RectIn(const Rect& parent) const {
    const float ax0 = parent.x + parent.w * anchorMin.x;
    const float ay0 = parent.y + parent.h * anchorMin.y;
    const float ax1 = parent.x + parent.w * anchorMax.x;
    const float ay1 = parent.y + parent.h * anchorMax.y;
    const Vector2 omin = OffsetMin();
    const Vector2 omax = OffsetMax();
    const float x0 = ax0 + omin.x, y0 = ay0 + omin.y;
    const float x1 = ax1 + omax.x, y1 = ay1 + omax.y;
    // With anchors 0 and 1 in a parent 400 wide, offsets 10 and -10 give x 10 and width 380.
    // Nothing is clamped, so crossed corners give a negative size.
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectTransform::ParentRect(const Scene::GameObject& object) {
    // Ancestors without a RectTransform are skipped.
    for (const Scene::GameObject* p = object.Parent(); p; p = p->Parent())
        if (const auto* rt = p->GetComponent<RectTransform>()) return rt->ScreenRect();
    return {0, 0, CanvasWidth, CanvasHeight};
}

Rect RectTransform::ScreenRect() const {
    if (!Object()) return RectIn({0, 0, CanvasWidth, CanvasHeight});
    return RectIn(ParentRect(*Object()));
}

void RectTransform::RefreshParts() {
    // The assignment operator of UIParts ignores its source and clears each field, so a new field
    // must be cleared there too or it keeps a stale pointer.
    m_parts = UIParts{};
    if (!Object()) return;
    for (const auto& c : Object()->Components()) {
        Scene::Component* comp = c.get();
        if (comp->IsDestroyed()) continue;
        // The first live component of each kind wins; later ones are ignored.
        if (auto* p = Scene::ComponentCast<Canvas>(comp); p && !m_parts.canvas) m_parts.canvas = p;
        if (auto* p = Scene::ComponentCast<CanvasGroup>(comp); p && !m_parts.group) m_parts.group = p;
        if (auto* p = Scene::ComponentCast<Graphic>(comp); p && !m_parts.graphic) m_parts.graphic = p;
        if (auto* p = Scene::ComponentCast<LayoutGroup>(comp); p && !m_parts.layout) m_parts.layout = p;
        if (auto* p = Scene::ComponentCast<ContentSizeFitter>(comp); p && !m_parts.fitter) m_parts.fitter = p;
        if (auto* p = Scene::ComponentCast<ScrollRect>(comp); p && !m_parts.scroll) m_parts.scroll = p;
        if (auto* p = Scene::ComponentCast<RectMask>(comp); p && !m_parts.mask) m_parts.mask = p;
    }
}

void RectTransform::RefreshPartsOf(const Scene::Component& component) {
    if (auto* rt = component.GetComponent<RectTransform>()) rt->RefreshParts();
}

void RectTransform::Load(const nlohmann::json& properties, Scene::LoadContext& ctx) {
    PropertyReader r(properties, ctx, "RectTransform");
    if (!r.OnlyKeys({"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta", "offsetMin",
                     "offsetMax", "stretch"}))
        return;
    bool stretch = false;
    r.Read("stretch", stretch);
    // Applied first, so that the keys below can override parts of it.
    if (stretch) Stretch();
    r.Read("anchorMin", anchorMin);
    r.Read("anchorMax", anchorMax);
    r.Read("pivot", pivot);
    r.Read("anchoredPosition", anchoredPosition);
    r.Read("sizeDelta", sizeDelta);
    Vector2 v;
    // Offsets come after pivot, position and size because the setters compute from them. A
    // stretched element with offsetMin 10 and offsetMax -10 ends with sizeDelta -20. Without the
    // Has test, an absent key would still move the corner.
    if (r.Has("offsetMin")) {
        r.Read("offsetMin", v);
        SetOffsetMin(v);
    }
    if (r.Has("offsetMax")) {
        r.Read("offsetMax", v);
        SetOffsetMax(v);
    }
}

} // namespace Engine::UI
