// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/ScrollRect.h"

#include <algorithm>

#include "Engine/Scene/CloneMap.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/PropertyReader.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

namespace {
// Keeps a scroll position as a fraction of the movable distance and turns it into pixels only when
// the content is placed. Dragging and the wheel work in pixels from the top-left and go through
// SetOffset, which clamps them back to fractions; the setters take fractions directly.
// LayoutContent then fits the content and writes its anchored position, and listeners hear of a
// changed position after that. Since the fraction is what is stored, a content that grows keeps
// its relative place.
float Clamp01(float v) {
    // The negated test sends NaN to 0 as well, so it never gets into the stored position.
    return !(v > 0.0f) ? 0.0f : v > 1.0f ? 1.0f : v;
}
} // namespace

void ScrollRect::Awake() {
    RectTransform::RefreshPartsOf(*this);
}
void ScrollRect::OnDestroy() {
    RectTransform::RefreshPartsOf(*this);
}

Rect ScrollRect::ViewRect() const {
    if (viewport) return viewport->ScreenRect();
    if (auto* rt = GetComponent<RectTransform>()) return rt->ScreenRect();
    return {};
}

Vector2 ScrollRect::ScrollRange() const {
    if (!content) return {};
    const Rect view = ViewRect();
    const Rect c = content->RectIn(RectTransform::ParentRect(*content->Object()));
    return {std::max(0.0f, c.w - view.w), std::max(0.0f, c.h - view.h)};
}

Vector2 ScrollRect::Offset() const {
    const Vector2 range = ScrollRange();
    // The vertical fraction counts from the bottom and the offset from the top, hence the 1 - y.
    // Content 500 high in a view 200 high has a range of 300, so a fraction of 0.75 gives an
    // offset of 75.
    return {m_normalized.x * range.x, (1.0f - m_normalized.y) * range.y};
}

void ScrollRect::SetOffset(Vector2 offset) {
    const Vector2 range = ScrollRange();
    const Vector2 before = m_normalized;
    // An axis that is switched off or has nothing to scroll keeps its fraction. This also keeps
    // the division away from a zero range.
    if (horizontal && range.x > 0) m_normalized.x = Clamp01(offset.x / range.x);
    if (vertical && range.y > 0) m_normalized.y = 1.0f - Clamp01(offset.y / range.y);
    LayoutContent();
    if (!(before == m_normalized)) onValueChanged.Invoke(m_normalized);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    const float v = Clamp01(value);
    if (v == m_normalized.y) {
        // The content's size may have changed although the fraction did not, so it is placed
        // again, without telling listeners.
        LayoutContent();
        return;
    }
    m_normalized.y = v;
    LayoutContent();
    onValueChanged.Invoke(m_normalized);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    const float v = Clamp01(value);
    if (v == m_normalized.x) return;
    m_normalized.x = v;
    LayoutContent();
    onValueChanged.Invoke(m_normalized);
}

void ScrollRect::LayoutContent() {
    if (!content || !content->Object()) return;
    const Rect parent = RectTransform::ParentRect(*content->Object());
    // The fitter runs first because Offset measures the content to find the range.
    if (auto* fitter = content->Parts().fitter; fitter && fitter->Enabled()) fitter->Fit(*content, parent);
    const Vector2 offset = Offset();
    // The content's rest place has its top-left corner on its lower anchors; scrolling moves it
    // up and left from there.
    content->anchoredPosition = {-offset.x + content->sizeDelta.x * content->pivot.x,
                                 -offset.y + content->sizeDelta.y * content->pivot.y};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    m_dragging = true;
    // Each drag step is counted from this start, not from the step before. A pointer that went
    // past an edge and comes back therefore meets the content where it left it.
    m_dragStartOffset = Offset();
    m_dragStartPointer = e.pressPosition;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!m_dragging) return;
    const Vector2 moved = e.position - m_dragStartPointer;
    SetOffset({m_dragStartOffset.x - moved.x, m_dragStartOffset.y - moved.y});
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    const Vector2 offset = Offset();
    // A positive delta lowers the offset, towards the top or left: a vertical delta of 1 at a
    // sensitivity of 30 moves 30 pixels towards the top.
    SetOffset(
        {offset.x - e.scrollDelta.x * scrollSensitivity, offset.y - e.scrollDelta.y * scrollSensitivity});
}

void ScrollRect::OnCloned(const Scene::CloneMap& map) {
    content = map.Map(content);
    viewport = map.Map(viewport);
}

void ScrollRect::Load(const nlohmann::json& properties, Scene::LoadContext& ctx) {
    PropertyReader r(properties, ctx, "ScrollRect");
    // With a key outside this list nothing is read and the fields keep their values.
    if (!r.OnlyKeys({"content", "viewport", "horizontal", "vertical", "scrollSensitivity"})) return;
    if (auto* o = r.ReadObject("content")) {
        content = o->GetComponent<RectTransform>();
        if (!content) r.Fail("content has no RectTransform");
    }
    if (auto* o = r.ReadObject("viewport")) {
        viewport = o->GetComponent<RectTransform>();
        if (!viewport) r.Fail("viewport has no RectTransform");
    }
    r.Read("horizontal", horizontal);
    r.Read("vertical", vertical);
    r.Read("scrollSensitivity", scrollSensitivity);
}

} // namespace Engine::UI
