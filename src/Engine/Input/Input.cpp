// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Input/Input.h"

#include <algorithm>

#include <SDL.h>

namespace Engine::Input {

namespace {
// Turns SDL events into touches, key states, wheel travel and a back flag that the game can read
// frame by frame. Mouse, finger and injected presses all go through Down, Move and Up, which keep
// one slot per press, found by device and finger. BeginFrame has to run before a frame's events
// are handled, because it removes finished touches and clears what lasts only one frame.
Input* g_current = nullptr;
// Used as the device of a slot, so mouse and injected presses stay apart although both use finger
// 0.
constexpr std::int64_t MouseDevice = -1;
constexpr std::int64_t InjectedDevice = -2;

bool Finished(const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

// -1: a key the game does not answer.
int KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return static_cast<int>(Key::Enter);
    case SDLK_SPACE:
        return static_cast<int>(Key::Space);
    case SDLK_TAB:
        return static_cast<int>(Key::Tab);
    case SDLK_LEFT:
        return static_cast<int>(Key::Left);
    case SDLK_RIGHT:
        return static_cast<int>(Key::Right);
    case SDLK_UP:
        return static_cast<int>(Key::Up);
    case SDLK_DOWN:
        return static_cast<int>(Key::Down);
    case SDLK_w:
        return static_cast<int>(Key::W);
    case SDLK_a:
        return static_cast<int>(Key::A);
    case SDLK_s:
        return static_cast<int>(Key::S);
    case SDLK_d:
        return static_cast<int>(Key::D);
    // SDL reports the key without Shift applied, so on a US layout the plus key arrives as
    // SDLK_EQUALS.
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
        return static_cast<int>(Key::ZoomIn);
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
        return static_cast<int>(Key::ZoomOut);
    case SDLK_1:
    case SDLK_KP_1:
        return static_cast<int>(Key::Digit1);
    case SDLK_2:
    case SDLK_KP_2:
        return static_cast<int>(Key::Digit2);
    case SDLK_3:
    case SDLK_KP_3:
        return static_cast<int>(Key::Digit3);
    default:
        return -1;
    }
}
} // namespace

Input::Input(const Engine::Render::Letterbox& canvas) : m_canvas(canvas) {
    m_slots.reserve(10);
}

Input* Input::Current() {
    return g_current;
}
void Input::SetCurrent(Input* input) {
    g_current = input;
}

// Finished touches go first, so each end can be read for one frame before its slot disappears. A
// tap that goes down and up within frame 1 reads Began in frame 1, Ended in frame 2 and is gone in
// frame 3. With the two steps swapped, that Ended would be erased before anyone saw it.
void Input::BeginFrame() {
    std::erase_if(m_slots, [](const Slot& s) { return Finished(s.touch); });
    for (Slot& s : m_slots) {
        s.touch.deltaPosition = {};
        s.touch.phase = s.pendingEnd ? TouchPhase::Ended : TouchPhase::Stationary;
        s.pendingEnd = false;
    }
    m_backReleased = false;
    // An injected press is held for the one frame it was made in.
    for (int k = 0; k < KeyCount; ++k) {
        m_pressed[k] = false;
        if (m_injectedHeld[k]) m_held[k] = m_injectedHeld[k] = false;
    }
    m_wheelY = 0.0f;
}

void Input::InjectKeyPress(Key key, bool shift) {
    m_pressed[Index(key)] = m_held[Index(key)] = m_injectedHeld[Index(key)] = true;
    m_shift = shift;
}

bool Input::HandleKey(const SDL_Event& e) {
    // Read before the key is looked up, so a key that KeyOf doesn't answer still updates the Shift
    // state.
    m_shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
    const int k = KeyOf(e.key.keysym.sym);
    if (k < 0) return false;
    if (e.type == SDL_KEYDOWN) {
        // SDL sends key repeats as SDL_KEYDOWN too, so a key kept down counts as pressed again in
        // each frame that brings a repeat.
        m_pressed[k] = true;
        m_held[k] = true;
    } else {
        m_held[k] = false;
    }
    return false; // the frame loop's own keys and listeners may want it too
}

// An index out of range gives an empty touch. The reference points into m_slots, so read it before
// the next event or BeginFrame changes the slots.
const Touch& Input::GetTouch(int index) const {
    static const Touch none{};
    if (index < 0 || index >= TouchCount()) return none;
    return m_slots[static_cast<std::size_t>(index)].touch;
}

// Touches that have ended, or are about to, are skipped, so a second tap of the same finger within
// one frame gets a slot of its own.
Input::Slot* Input::Active(std::int64_t device, std::int64_t finger) {
    for (Slot& s : m_slots)
        if (s.device == device && s.finger == finger && !Finished(s.touch) && !s.pendingEnd) return &s;
    return nullptr;
}

void Input::Down(std::int64_t device, std::int64_t finger, Vector2 screen) {
    m_pointer = screen;
    if (Active(device, finger)) { // a lost release: treat the press as a move
        Move(device, finger, screen);
        return;
    }
    const std::int64_t id = device == MouseDevice      ? MouseFinger
                            : device == InjectedDevice ? InjectedFinger
                                                       : finger;
    m_slots.push_back({device, finger, Touch{id, TouchPhase::Began, screen, {}}});
}

// The pointer follows even when nothing is pressed, which lets a hovering mouse be tracked.
void Input::Move(std::int64_t device, std::int64_t finger, Vector2 screen) {
    m_pointer = screen;
    Slot* s = Active(device, finger);
    if (!s) return;
    // Moves add up over the frame: from x 10 to 14 and then to 20 gives 4 + 6 = 10.
    s->touch.deltaPosition += screen - s->touch.position;
    s->touch.position = screen;
    // A press that moves in its first frame still reads Began, so its start isn't lost; the delta
    // holds the movement.
    if (s->touch.phase != TouchPhase::Began) s->touch.phase = TouchPhase::Moved;
}

void Input::Up(std::int64_t device, std::int64_t finger, Vector2 screen) {
    // Counts the last stretch of movement before the touch ends. A release without a live slot, as
    // after CancelAll, only moves the pointer.
    Move(device, finger, screen);
    Slot* s = Active(device, finger);
    if (!s) return;
    if (s->touch.phase == TouchPhase::Began)
        s->pendingEnd = true; // show Began first
    else
        s->touch.phase = TouchPhase::Ended;
}

// Canceled touches stay readable until the next BeginFrame, while those already Ended keep that
// phase. A later release of the same finger finds no live slot and so adds no Ended.
void Input::CancelAll() {
    for (Slot& s : m_slots) {
        if (Finished(s.touch)) continue;
        s.touch.phase = TouchPhase::Canceled;
        s.pendingEnd = false;
    }
}

void Input::InjectTouchDown(Vector2 screen) {
    m_injected = screen;
    Down(InjectedDevice, 0, screen);
}

void Input::InjectTouchMove(Vector2 screen) {
    m_injected = screen;
    Move(InjectedDevice, 0, screen);
}

void Input::InjectTouchUp() {
    // A release carries no position, so it happens where the last injected down or move was.
    Up(InjectedDevice, 0, m_injected);
}

Vector2 Input::FromWindow(int x, int y) const {
    return m_canvas.LogicalToScreen(m_canvas.WindowToLogical({static_cast<float>(x), static_cast<float>(y)}));
}

// SDL gives finger positions as fractions of the window, from 0 to 1, so only the first step
// differs from FromWindow.
Vector2 Input::FromNormalized(float x, float y) const {
    return m_canvas.LogicalToScreen(m_canvas.NormalizedToLogical({x, y}));
}

bool Input::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEMOTION:
        // SDL can also send a finger's events as mouse events; without this check one finger would
        // make two touches.
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true; // a finger's copy
        m_pointerIsMouse = true;
        Move(MouseDevice, 0, FromWindow(e.motion.x, e.motion.y));
        return true;
    case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
        // Several wheel events in a frame add up. A flipped wheel reports the opposite sign, so
        // its -1 counts as +1.
        m_wheelY += e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
        return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) return true;
        // Other buttons are consumed here without making a touch.
        if (e.button.button != SDL_BUTTON_LEFT) return true;
        if (e.type == SDL_MOUSEBUTTONDOWN)
            Down(MouseDevice, 0, FromWindow(e.button.x, e.button.y));
        else
            Up(MouseDevice, 0, FromWindow(e.button.x, e.button.y));
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true; // the mouse's copy
        m_pointerIsMouse = false;
        const Vector2 p = FromNormalized(e.tfinger.x, e.tfinger.y);
        if (e.type == SDL_FINGERDOWN)
            Down(e.tfinger.touchId, e.tfinger.fingerId, p);
        else if (e.type == SDL_FINGERMOTION)
            Move(e.tfinger.touchId, e.tfinger.fingerId, p);
        else
            Up(e.tfinger.touchId, e.tfinger.fingerId, p);
        return true;
    }
    case SDL_KEYUP:
        // Back acts on release; the key going down passes through HandleKey, which doesn't answer
        // it.
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
            m_backReleased = true;
            return true;
        }
        return HandleKey(e);
    case SDL_KEYDOWN:
        return HandleKey(e);
    case SDL_WINDOWEVENT:
        // Releases made while another window has the focus may not arrive here, which would leave
        // touches and keys stuck down.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            CancelAll();
            for (bool& held : m_held)
                held = false;
            m_shift = false;
        }
        return false;
    default:
        return false;
    }
}

} // namespace Engine::Input
