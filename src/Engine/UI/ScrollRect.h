// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scroll view: `content` moves inside `viewport` (the scroll view's own rectangle when unset)
// when dragged or wheeled, clamped to its edges. The position is kept normalised, 1 at the top and
// 0 at the bottom, so a list scrolled to the top stays there while rows are added and a log
// scrolled to the bottom follows new lines. The content is expected to be anchored at the
// viewport's top edge (pivot y 0); the view sets its anchored position.
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Rect.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/UIEvent.h"

namespace Engine::UI {

using Scene::Rect;
using Scene::Vector2;

class RectTransform;

class ScrollRect final : public Scene::ComponentT<ScrollRect>,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
  public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 30.0f;
    UIEvent<Vector2> onValueChanged;

    float VerticalNormalizedPosition() const { return m_normalized.y; }
    void SetVerticalNormalizedPosition(float value);
    float HorizontalNormalizedPosition() const { return m_normalized.x; }
    void SetHorizontalNormalizedPosition(float value);
    // How far the content can move (content minus viewport size, never negative).
    Vector2 ScrollRange() const;

    // Sizes the content (its size fitter) and puts it where the position says; the layout pass
    // calls it before the scroll view's children are placed.
    void LayoutContent();

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void OnCloned(const Scene::CloneMap& map) override;
    void Load(const nlohmann::json& properties, Scene::LoadContext& ctx) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Rect ViewRect() const;
    void SetOffset(Vector2 offset); // pixels from the top-left, clamped
    Vector2 Offset() const;

    Vector2 m_normalized{0.0f, 1.0f};
    Vector2 m_dragStartOffset;
    Vector2 m_dragStartPointer;
    bool m_dragging = false;
};

} // namespace Engine::UI
