// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a pointer press tells the UI elements it reaches, and the handler interfaces a component
// implements to hear it. The UI system sends each notification to the nearest object, from the
// hit element upwards, that has an active component with the matching interface.
#include "Engine/Scene/Vector.h"

namespace Engine::Scene {
class GameObject;
}

namespace Engine::UI {

struct PointerEventData {
    Scene::Vector2 position;          // logical canvas coordinates
    Scene::Vector2 pressPosition;     // where the press began
    Scene::Vector2 delta;             // movement since the previous frame
    Scene::Vector2 scrollDelta;       // wheel movement, for OnScroll
    Scene::GameObject* hit = nullptr; // the element under the pointer now (valid during the call)
    bool dragging = false;
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

} // namespace Engine::UI
