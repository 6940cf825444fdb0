// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bar of buttons at the bottom of a game: settings, market, warehouse, wild collection,
// centre the view, pass a week. The buttons are wired once per form object; a layout may leave
// any of them out.
#include "Game/UI/UILogic/BaseUILogic.h"

namespace Engine::UI {
class Button;
}

namespace Game::UI {

class BottomUIForm : public BaseUILogic {
  public:
    static constexpr const char* TypeName = "BottomUIForm";

    void OnInit(const UserData& userData) override;

    void OpenSettingUI();
    void OpenShopUI();
    void OpenInventoryUI();
    void TimePassedAWeek();
    void MoveToCenter();
    void OpenCollectionUI();

    Engine::UI::Button* SettingButton = nullptr;
    Engine::UI::Button* CenterButton = nullptr;
    Engine::UI::Button* ShopButton = nullptr;
    Engine::UI::Button* InventoryButton = nullptr;
    Engine::UI::Button* CollectionButton = nullptr;
    Engine::UI::Button* NextWeekButton = nullptr;
};

} // namespace Game::UI
