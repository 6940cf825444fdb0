// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The placement of a UI element inside its parent's rectangle: anchors (fractions of the parent,
// min and max corner), a pivot (fraction of the element itself), the anchored position of the pivot
// relative to the anchors and the size added to the anchors' span. All in the logical canvas
// (1280x720, origin top-left, y down): anchors (0,0)-(1,1) with zero offsets fill the parent.
#include "Engine/Render/Letterbox.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Rect.h"

namespace Engine::UI {

using Scene::Rect;
using Scene::Vector2;

// The logical canvas every screen is laid out on; the renderer scales it to the window.
inline constexpr float CanvasWidth = static_cast<float>(Render::Letterbox::DefaultWidth);
inline constexpr float CanvasHeight = static_cast<float>(Render::Letterbox::DefaultHeight);

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class ContentSizeFitter;
class ScrollRect;
class RectMask;

// The UI components on one object, found once when they wake instead of on every frame's walk.
// A copy starts empty: the copied components register themselves when they wake.
struct UIParts {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    LayoutGroup* layout = nullptr;
    ContentSizeFitter* fitter = nullptr;
    ScrollRect* scroll = nullptr;
    RectMask* mask = nullptr;

    UIParts() = default;
    UIParts(const UIParts&) {}
    UIParts& operator=(const UIParts&) {
        canvas = nullptr;
        group = nullptr;
        graphic = nullptr;
        layout = nullptr;
        fitter = nullptr;
        scroll = nullptr;
        mask = nullptr;
        return *this;
    }
};

class RectTransform final : public Scene::ComponentT<RectTransform> {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};

    // The corners as offsets from the anchors (the other way of writing the same placement).
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Anchors (0,0)-(1,1), no offsets: the element covers its parent.
    void Stretch();
    void SetSize(Vector2 size) { sizeDelta = size; } // for anchors that do not stretch

    // The rectangle inside a given parent rectangle.
    Rect RectIn(const Rect& parent) const;
    // The rectangle on the canvas, worked out now through the parents (a root: the whole canvas).
    Rect ScreenRect() const;
    // The rectangle as of the UI system's last pass (cheap; what was drawn and hit-tested).
    const Rect& LastRect() const { return m_lastRect; }
    void SetLastRect(const Rect& r) { m_lastRect = r; }

    // The rectangle of the nearest ancestor with a RectTransform, or the canvas.
    static Rect ParentRect(const Scene::GameObject& object);

    void Load(const nlohmann::json& properties, Scene::LoadContext& ctx) override;

    const UIParts& Parts() const { return m_parts; }
    // Looks the object's UI components up again; they call it when they wake or go away.
    void RefreshParts();
    // RefreshParts on the RectTransform of a component's object, if it has one.
    static void RefreshPartsOf(const Scene::Component& component);

  protected:
    void Awake() override { RefreshParts(); }

  private:
    Rect m_lastRect;
    UIParts m_parts;
};

} // namespace Engine::UI
