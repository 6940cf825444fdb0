// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using Engine::Input::Input;
using Engine::Input::TouchPhase;
using Engine::Render::Letterbox;
using Engine::Scene::Vector2;

// Builds a left-button or motion event in window pixels, where y goes down. SDL_Event is a union,
// so the fields of the member that belongs to the type must be filled. Passing SDL_TOUCH_MOUSEID
// as `which` marks the event as one SDL made from a finger.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// Finger positions are fractions of the window from 0 to 1, not pixels. The default touch id is an
// ordinary device; SDL_MOUSE_TOUCHID instead marks a touch SDL made from the mouse.
SDL_Event Finger(Uint32 type, float x, float y, SDL_TouchID touch = 7, SDL_FingerID finger = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

// The input is constructed from the canvas, so the canvas must be declared first. With its default
// values the canvas is 1280 by 720, the size that the expected positions below are worked out
// from.
class InputTest : public ::testing::Test {
  protected:
    Letterbox canvas;
    Input input{canvas};
};

TEST_F(InputTest, OnePressReachesTheGameOnceWhateverSdlCopies) {
    // A finger, and the mouse press SDL makes from it.
    input.HandleEvent(Finger(SDL_FINGERDOWN, 0.5f, 0.5f));
    // Dropped because of its mouse id; otherwise the one press would count as two touches.
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(input.TouchCount(), 1);
    input.HandleEvent(Finger(SDL_FINGERUP, 0.5f, 0.5f));
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 640, 360, SDL_TOUCH_MOUSEID));
    // Press and release came without a frame between them, so the first call brings up the ended
    // phase and the second removes the touch.
    input.BeginFrame();
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);

    // The mouse, and the touch SDL makes from it.
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    // The same the other way round: now the finger event is the copy, and the finger id below
    // shows that the touch kept is the mouse's.
    input.HandleEvent(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, SDL_MOUSE_TOUCHID, 0));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, Input::MouseFinger);
}

TEST_F(InputTest, TouchPhasesFollowTheFrames) {
    input.BeginFrame();
    // Window y 620 becomes screen y 720 - 620 = 100.
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 620));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{100, 100})) << "screen y is up";
    EXPECT_EQ(input.PointerPosition(), (Vector2{100, 100}));

    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    input.BeginFrame();
    input.HandleEvent(Mouse(SDL_MOUSEMOTION, 130, 600));
    // Two motions in one frame add up: (30, 20) and then (20, 20) give a delta of (50, 40),
    // measured from where the touch was when the frame began.
    input.HandleEvent(Mouse(SDL_MOUSEMOTION, 150, 580));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{50, 40}));

    input.BeginFrame();
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 150, 580));
    EXPECT_EQ(input.TouchCount(), 1) << "an ended touch is still counted in its frame";
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled) << "out of range reads as a canceled touch";
}

TEST_F(InputTest, PressAndReleaseInOneFrameStillShowBothPhases) {
    input.BeginFrame();
    input.HandleEvent(Finger(SDL_FINGERDOWN, 0.25f, 0.5f));
    // The release is held back until the next frame. Game code that looks at the phase once per
    // frame would otherwise never see the press.
    input.HandleEvent(Finger(SDL_FINGERUP, 0.25f, 0.5f));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    // 0.25 of 1280 is 320, and half of 720 is 360 whichever way y runs.
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{320, 360}));
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

// Both the Escape key and Android's back key count as back. The release is reported until the next
// BeginFrame, and the press alone reports nothing.
TEST_F(InputTest, BackKeyCountsOnReleaseOnly) {
    const SDL_Keycode keys[] = {SDLK_ESCAPE, SDLK_AC_BACK};
    for (SDL_Keycode k : keys) {
        input.BeginFrame();
        input.HandleEvent(Key(SDL_KEYDOWN, k));
        EXPECT_FALSE(input.BackReleased());
        input.HandleEvent(Key(SDL_KEYUP, k));
        EXPECT_TRUE(input.BackReleased());
        input.BeginFrame();
        EXPECT_FALSE(input.BackReleased());
    }
    input.HandleEvent(Key(SDL_KEYUP, SDLK_a));
    EXPECT_FALSE(input.BackReleased());
}

// A key counts as pressed in the frame of its key-down (again on each auto-repeat) and as held
// until its key-up; a lost focus lets go of it; an injected press is held for its frame only; the
// wheel's clicks are summed per frame.
TEST_F(InputTest, KeysArePressedPerFrameAndHeldUntilReleased) {
    using K = Engine::Input::Key;
    // Pairs an SDL key code with the game key it must arrive as; different codes may share one, as
    // Return and the keypad's Enter do.
    struct Alias {
        SDL_Keycode code;
        K key;
    };
    for (Alias a :
         {Alias{SDLK_RETURN, K::Enter}, Alias{SDLK_KP_ENTER, K::Enter}, Alias{SDLK_EQUALS, K::ZoomIn},
          Alias{SDLK_KP_PLUS, K::ZoomIn}, Alias{SDLK_MINUS, K::ZoomOut}, Alias{SDLK_w, K::W},
          Alias{SDLK_TAB, K::Tab}, Alias{SDLK_LEFT, K::Left}}) {
        input.BeginFrame();
        input.HandleEvent(Key(SDL_KEYDOWN, a.code));
        EXPECT_TRUE(input.KeyPressed(a.key)) << a.code;
        input.BeginFrame();
        // BeginFrame clears the pressed state but not the held one.
        EXPECT_FALSE(input.KeyPressed(a.key)) << a.code;
        EXPECT_TRUE(input.KeyHeld(a.key)) << a.code;
        input.HandleEvent(Key(SDL_KEYDOWN, a.code)); // auto-repeat
        EXPECT_TRUE(input.KeyPressed(a.key)) << a.code;
        input.HandleEvent(Key(SDL_KEYUP, a.code));
        // The held state ends at once with the key-up, without waiting for the next frame.
        EXPECT_FALSE(input.KeyHeld(a.key)) << a.code;
    }
    // No key-up follows for this key: the window may never get it once the focus is gone, so
    // losing the focus has to release the key.
    input.HandleEvent(Key(SDL_KEYDOWN, SDLK_d));
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.HandleEvent(lost);
    EXPECT_FALSE(input.KeyHeld(K::D));

    input.BeginFrame();
    // The second argument holds Shift along with the key.
    input.InjectKeyPress(K::Tab, true);
    EXPECT_TRUE(input.KeyPressed(K::Tab));
    EXPECT_TRUE(input.ShiftHeld());
    input.BeginFrame();
    EXPECT_FALSE(input.KeyHeld(K::Tab));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The integer y stays 0 here, so the sum of 2 below can only come from the precise value.
    wheel.wheel.preciseY = 1.0f;
    input.HandleEvent(wheel);
    input.HandleEvent(wheel);
    EXPECT_FLOAT_EQ(input.WheelY(), 2.0f);
    input.BeginFrame();
    EXPECT_FLOAT_EQ(input.WheelY(), 0.0f);
}

TEST_F(InputTest, InjectedTouchesBehaveLikeFingers) {
    input.BeginFrame();
    input.InjectTouchDown({10, 20});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.BeginFrame();
    // Injected points are already in screen coordinates with y up, so they are not flipped as
    // window pixels are.
    input.InjectTouchMove({210, 20});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{200, 0}));
    input.BeginFrame();
    // The release takes no position; the touch ends where the last move left it.
    input.InjectTouchUp();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{210, 20}));
    input.InjectBackRelease();
    EXPECT_TRUE(input.BackReleased());
}

TEST_F(InputTest, AMouseMovingWithoutAPressMovesOnlyThePointer) {
    input.HandleEvent(Mouse(SDL_MOUSEMOTION, 300, 220));
    EXPECT_EQ(input.TouchCount(), 0);
    // The pointer follows the mouse without a button held: window y 220 is screen y 720 - 220 =
    // 500.
    EXPECT_EQ(input.PointerPosition(), (Vector2{300, 500}));
}

TEST_F(InputTest, LosingFocusCancelsTouches) {
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.HandleEvent(e);
    // The canceled touch stays readable for the rest of its frame and goes at the next BeginFrame,
    // although no button release was sent.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

} // namespace
