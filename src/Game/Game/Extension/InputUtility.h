// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few facts of input the game reads, in the conventions its rules are written in: touch 0's
// phase and position in screen pixels of the logical canvas with y pointing up (so a drag
// upwards has a positive y movement), and the back key (Escape, Android back) released this frame.
#include "Common/Utils/Runtime/Vectors.h"
#include "Engine/Input/Key.h"
#include "Engine/Input/Touch.h"

namespace Game::Extension {

using Engine::Input::Key;
using Engine::Input::TouchPhase;

class InputUtility {
  public:
    static int TouchCount();
    static TouchPhase Touch0Phase();
    static Common::Utils::Vector2 Touch0Position();
    static Common::Utils::Vector2 PointerPosition();
    static bool BackKeyReleased();
    static bool KeyPressed(Key key);
    static bool KeyHeld(Key key);
    // Wheel clicks this frame (up positive) that no element of the interface took (a list
    // scrolls with the wheel over it).
    static float WheelForHouse();
    // The press now held began on an element of the interface (a bar button, say), so the house
    // behind it must not take it.
    static bool PressHeldByInterface();
};

} // namespace Game::Extension
