// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/Slider.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/CloneMap.h"
#include "Engine/UI/PropertyReader.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

// Holds a value within a range and draws it by moving the horizontal anchors of the fill and the
// handle. Changes from code, pointer and keyboard meet in Set, which clamps, rounds, redraws and
// then tells listeners. When someone listens for move requests, a press or step only records the
// wanted value in m_asked and hands it over, and NaN there means that no move is pending.
float Slider::NormalizedValue() const {
    // Equal limits would divide by zero; the negated test also catches NaN limits.
    if (!(maxValue > minValue)) return 0.0f;
    return std::clamp((m_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    if (!std::isfinite(n)) return;
    SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::Set(float v, bool notify) {
    // std::clamp lets NaN through, so it is stopped here.
    if (!std::isfinite(v)) return;
    // std::clamp needs its lower bound first, so the limits are sorted in case they are given the
    // other way round.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // Comes before the equality return, so a request for the value already held is cleared too.
    // While m_asked is NaN the comparison is false.
    if (v == m_asked) m_asked = std::numeric_limits<float>::quiet_NaN(); // arrived
    if (v == m_value) return;
    m_value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(m_value);
}

void Slider::UpdateVisuals() {
    // Only the x anchors change. A value of 4 between 0 and 10 gives 0.4: the fill spans 0 to 0.4
    // and the handle sits at 0.4.
    const float n = NormalizedValue();
    if (fillRect) {
        fillRect->anchorMin = {0.0f, fillRect->anchorMin.y};
        fillRect->anchorMax = {n, fillRect->anchorMax.y};
    }
    if (handleRect) {
        handleRect->anchorMin = {n, handleRect->anchorMin.y};
        handleRect->anchorMax = {n, handleRect->anchorMax.y};
    }
}

void Slider::Step(float fraction) {
    if (!IsInteractable() || !std::isfinite(fraction)) return;
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // With a value of 0.5 in a range of 0 to 1, two quick steps of 0.1 ask for 0.6 and then 0.7,
    // even if the value has not moved yet.
    const float from = std::isfinite(m_asked) ? m_asked : m_value;
    float target = std::clamp(from + (maxValue - minValue) * fraction, lo, hi);
    if (wholeNumbers) target = std::round(target);
    if (onMoveRequested.ListenerCount() > 0) {
        // Recorded before the listeners run, so one that sets the value at once finds the request
        // and Set clears it.
        m_asked = target;
        onMoveRequested.Invoke(target);
    } else {
        SetValue(target);
    }
}

bool Slider::ValueAt(Vector2 p, float& value) const {
    const auto* rt = GetComponent<RectTransform>();
    if (!rt) return false;
    const Rect r = rt->ScreenRect();
    if (!(r.w > 0) || !std::isfinite(p.x)) return false;
    // A pointer beyond either end gives that end's limit. At x 150 on a slider from 100 to 300 the
    // fraction is 0.25, which is 2.5 in a range of 0 to 10.
    value = minValue + (maxValue - minValue) * std::clamp((p.x - r.x) / r.w, 0.0f, 1.0f);
    return true;
}

void Slider::SetFromPointer(Vector2 p) {
    m_asked = std::numeric_limits<float>::quiet_NaN();
    float v = 0;
    if (IsInteractable() && ValueAt(p, v)) SetValue(v);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    float target = 0;
    if (onMoveRequested.ListenerCount() > 0 && IsInteractable() && ValueAt(e.position, target)) {
        // Set compares m_asked with the rounded value, so it is rounded here too: a request for
        // 2.7 counts as arrived at 3. Listeners get the unrounded target.
        m_asked = wholeNumbers ? std::round(target) : target;
        onMoveRequested.Invoke(target);
    } else {
        SetFromPointer(e.position);
    }
}

void Slider::OnBeginDrag(PointerEventData& e) {
    StopAllRoutines();
    SetFromPointer(e.position);
}
void Slider::OnDrag(PointerEventData& e) {
    SetFromPointer(e.position);
}

void Slider::OnCloned(const Scene::CloneMap& map) {
    Selectable::OnCloned(map);
    fillRect = map.Map(fillRect);
    handleRect = map.Map(handleRect);
}

void Slider::Load(const nlohmann::json& properties, Scene::LoadContext& ctx) {
    PropertyReader r(properties, ctx, "Slider");
    if (!r.OnlyKeys({"interactable", "targetGraphic", "normalColor", "pressedColor", "disabledColor",
                     "minValue", "maxValue", "wholeNumbers", "value", "fillRect", "handleRect"}))
        return;
    LoadSelectable(r);
    // The limits and rounding are read before the value is applied, because Set uses them.
    r.Read("minValue", minValue);
    r.Read("maxValue", maxValue);
    r.Read("wholeNumbers", wholeNumbers);
    float v = m_value;
    r.Read("value", v);
    if (auto* o = r.ReadObject("fillRect")) fillRect = o->GetComponent<RectTransform>();
    if (auto* o = r.ReadObject("handleRect")) handleRect = o->GetComponent<RectTransform>();
    // A loaded value equal to the one held would otherwise return from Set before the fill and
    // handle are placed.
    m_value = minValue - 1.0f; // forces the first Set through
    SetValueWithoutNotify(v);
}

} // namespace Engine::UI
