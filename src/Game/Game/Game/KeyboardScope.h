// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which controls the keyboard reaches: the top pop-up's alone while one is open (its preferred
// control takes the focus, so Enter confirms a dialog), else every open screen of the bars and
// the main menu; with the house shown the arrow keys are the house's (they pan it) and Tab moves
// the focus. Before any form is open (the consent screen) the whole world is in reach.
#include "Engine/UI/KeyboardFocus.h"

namespace Game {

class KeyboardScope {
  public:
    static Engine::UI::KeyboardFocus::Scope Current();
};

} // namespace Game
