// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The market screen: other traders' orders and the player's own, each as colonies or breeding
// boxes. Every opening starts on other traders' colonies; switching either toggle rebuilds the
// list on view from the market. The bottom bar is closed while the screen is open, so no week
// can pass under it, and opened again when it closes.
#include "Game/UI/UILogic/BaseUILogic.h"

namespace Engine::UI {
class Toggle;
}

namespace Game::UI {

class MyOrderUI;
class OtherOrderUI;

class ShopUIForm : public BaseUILogic {
  public:
    static constexpr const char* TypeName = "ShopUIForm";

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    // true: other traders' panel; false: the player's.
    void OnToggleChanged(bool value);

    Engine::UI::Toggle* OtherToggle = nullptr;
    OtherOrderUI* otherOrderUI = nullptr;
    MyOrderUI* myOrderUI = nullptr;
    Engine::UI::Toggle* AntToggle = nullptr;
};

} // namespace Game::UI
