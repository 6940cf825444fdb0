// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A horizontal slider from `minValue` (left) to `maxValue` (right). Pressing or dragging on it sets
// the value from the pointer; the fill rectangle grows from the left to the value and the handle
// sits at it. SetValueWithoutNotify changes the value without running listeners.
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

    float Value() const { return m_value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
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

    float m_value = 0.0f;
};

} // namespace Engine::UI
