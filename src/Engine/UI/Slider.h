// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A horizontal slider from `minValue` (left) to `maxValue` (right). Pressing or dragging on it sets
// the value from the pointer; the fill rectangle grows from the left to the value and the handle
// sits at it. SetValueWithoutNotify changes the value without running listeners.
// With listeners on `onMoveRequested`, a press (not a drag) or a step from the keyboard hands them
// the value asked for instead of setting it, so they can glide there; a drag follows the pointer
// itself and stops the routines running on the slider (a glide under way).
#include <limits>

#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIEvent.h"

namespace Engine::UI {

class RectTransform;

class Slider final : public Scene::ComponentT<Slider, Selectable>,
                     public IDragHandler,
                     public IBeginDragHandler {
  public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    UIEvent<float> onValueChanged;
    UIEvent<float> onMoveRequested;

    float Value() const { return m_value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) {
        m_asked = std::numeric_limits<float>::quiet_NaN();
        Set(v, false);
    }
    float NormalizedValue() const;
    // Asks for the value `fraction` of the range away (negative: towards minValue), as an arrow
    // key does; clamped to the range. Counted from the value last asked for while the slider is
    // still on its way there, so quick steps add up.
    void Step(float fraction);
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnCloned(const Scene::CloneMap& map) override;
    void Load(const nlohmann::json& properties, Scene::LoadContext& ctx) override;

  protected:
    void OnEnable() override { UpdateVisuals(); }

  private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 p);
    // The value under a pointer position; false when the slider has no width.
    bool ValueAt(Vector2 p, float& value) const;

    float m_value = 0.0f;
    float m_asked = std::numeric_limits<float>::quiet_NaN(); // the value a glide is on its way to
};

} // namespace Engine::UI
