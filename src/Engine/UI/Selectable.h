// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of the controls (button, toggle, slider): an `interactable` switch, combined with the
// opacity groups above, and a colour tint on a target graphic for the normal, pressed and disabled
// looks.
//
// Every press a control takes (a click, or Enter on the focused control) is told to one press
// observer, with the control's `pressCue` (0 an ordinary press): the game plays its sound there.
#include <functional>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEvents.h"

namespace Engine::UI {

class Selectable : public Scene::Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    Graphic* targetGraphic = nullptr;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    int pressCue = 0;

    using PressObserver = std::function<void(const Selectable&)>;
    static void SetPressObserver(PressObserver observer);

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool on);
    // Own switch, active and enabled, and every opacity group above allows interaction.
    bool IsInteractable() const;
    // What a click does (nothing for a control that only drags); code and the keyboard call it.
    virtual void Press() {}

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnCloned(const Scene::CloneMap& map) override;

  protected:
    Selectable() = default;
    Selectable(const Selectable& other);
    void Awake() override;
    void OnDisable() override;
    // Reads "interactable", "targetGraphic" (a path) and the colours.
    void LoadSelectable(class PropertyReader& reader);
    void NotifyPress() const;

  private:
    void ApplyTint();

    bool m_interactable = true;
    bool m_pressed = false;
};

} // namespace Engine::UI
