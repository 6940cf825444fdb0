// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Touch and key state of the current frame, fed from SDL events and from the automation driver.
//
// Touches: real fingers and the left mouse button are both touches, in the order they began
// (touch 0 is the oldest). SDL makes mouse events out of touches and touches out of the mouse;
// those copies (SDL_TOUCH_MOUSEID mouse events, SDL_MOUSE_TOUCHID touches) are ignored so one
// press reaches the game once. A touch stays listed in the frame it ended (phase Ended) and
// is gone the next frame. A press and release within one frame show as Began, then Ended in the
// next frame, so no tap is lost between two frames.
//
// Positions are screen coordinates: logical canvas pixels with the origin bottom-left, y up.
// The back key is Escape or the Android back key (SDLK_AC_BACK), counted when released.
#include <cstdint>
#include <vector>

#include "Engine/Input/Touch.h"
#include "Engine/Render/Letterbox.h"

union SDL_Event;

namespace Engine::Input {

using Engine::Scene::Vector2;

class Input {
  public:
    explicit Input(const Engine::Render::Letterbox& canvas);

    // The input of the running application (set by the frame loop; tests may set their own).
    static Input* Current();
    static void SetCurrent(Input* input);

    // Frame start, before the events of the frame: ended touches leave, the others go stationary.
    void BeginFrame();
    // Returns true when the event was input this class handled.
    bool HandleEvent(const SDL_Event& event);

    int TouchCount() const { return static_cast<int>(m_slots.size()); }
    // A canceled default touch for an index out of range.
    const Touch& GetTouch(int index) const;
    Vector2 PointerPosition() const { return m_pointer; }
    bool BackReleased() const { return m_backReleased; }

    // Injection for the automation driver, in screen coordinates; takes effect in this frame.
    void InjectTouchDown(Vector2 screen);
    void InjectTouchMove(Vector2 screen);
    void InjectTouchUp();
    void InjectBackRelease() { m_backReleased = true; }
    // Ends every touch as canceled (focus lost).
    void CancelAll();

    static constexpr std::int64_t MouseFinger = -1;
    static constexpr std::int64_t InjectedFinger = -2;

  private:
    struct Slot {
        std::int64_t device;
        std::int64_t finger;
        Touch touch;
        bool pendingEnd = false;
    };

    Slot* Active(std::int64_t device, std::int64_t finger);
    void Down(std::int64_t device, std::int64_t finger, Vector2 screen);
    void Move(std::int64_t device, std::int64_t finger, Vector2 screen);
    void Up(std::int64_t device, std::int64_t finger, Vector2 screen);
    Vector2 FromWindow(int x, int y) const;
    Vector2 FromNormalized(float x, float y) const;

    const Engine::Render::Letterbox& m_canvas;
    std::vector<Slot> m_slots;
    Vector2 m_pointer;
    Vector2 m_injected;
    bool m_backReleased = false;
};

} // namespace Engine::Input
