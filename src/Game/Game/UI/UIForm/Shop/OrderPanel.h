// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two market panels share: the kind toggle handed over by the market screen (on:
// colonies, off: breeding boxes), the market they read, and the switch between their two lists.
// A hidden panel does not rebuild its lists.
#include "Engine/Scene/Component.h"

namespace Engine::UI {
class Toggle;
}

namespace Game::GameFunction::Shop {
class BaseShop;
}

namespace Game::UI {

class OrderPanel : public Engine::Scene::Component {
  public:
    Engine::UI::Toggle* AntToggle = nullptr;
    GameFunction::Shop::BaseShop* shop = nullptr;

    // Takes the market of the shop manager and listens to AntToggle.
    void Init();
    void OnToggleChanged(bool value) { Refresh(value); }
    // Rebuilds the list of the kind AntToggle shows.
    void Refresh();
    void Refresh(bool value);

  protected:
    // Shows the colony list (true) or the box list (false), hiding the other, and fills it from `shop`.
    virtual void ShowOrders(bool ants) = 0;
};

} // namespace Game::UI
