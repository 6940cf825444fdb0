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
// The back key is Escape or the Android back key (SDLK_AC_BACK), counted when released. Other
// keys (Key) count as pressed in the frame their key-down (or its auto-repeat) came, and as held
// until their key-up; losing the focus lets go of them. The wheel's movement is summed per frame.
#include <cstdint>
#include <vector>

#include "Engine/Input/Key.h"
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
    bool KeyPressed(Key key) const { return m_pressed[Index(key)]; }
    bool KeyHeld(Key key) const { return m_held[Index(key)]; }
    bool ShiftHeld() const { return m_shift; }
    // Wheel clicks this frame, up (away from the player) positive.
    float WheelY() const { return m_wheelY; }
    // The last pointer movement came from a mouse (so there is a pointer hovering somewhere).
    bool PointerIsMouse() const { return m_pointerIsMouse; }

    // Injection for the automation driver, in screen coordinates; takes effect in this frame.
    void InjectTouchDown(Vector2 screen);
    void InjectTouchMove(Vector2 screen);
    void InjectTouchUp();
    void InjectBackRelease() { m_backReleased = true; }
    // A press of `key` in this frame (held for this frame only, as a tap of it).
    void InjectKeyPress(Key key, bool shift = false);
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
    static constexpr int Index(Key key) { return static_cast<int>(key); }
    bool HandleKey(const SDL_Event& event);
    static constexpr int KeyCount = static_cast<int>(Key::Count);

    const Engine::Render::Letterbox& m_canvas;
    std::vector<Slot> m_slots;
    Vector2 m_pointer;
    Vector2 m_injected;
    bool m_backReleased = false;
    bool m_pressed[KeyCount] = {};
    bool m_held[KeyCount] = {};
    bool m_injectedHeld[KeyCount] = {};
    bool m_shift = false;
    float m_wheelY = 0.0f;
    bool m_pointerIsMouse = false;
};

} // namespace Engine::Input
