// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu: start and quit, wired on every opening to the main menu (IMainMenu) that opened it,
// and 玩法说明 ("HelpButton"), which opens the guide's pages as help.
#include "Game/UI/UIForm/IMainMenu.h"
#include "Game/UI/UILogic/BaseUILogic.h"

namespace Engine::UI {
class Button;
}

namespace Game::UI {

class MainUIForm : public BaseUILogic {
  public:
    static constexpr const char* TypeName = "MainUIForm";

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

    Engine::UI::Button* StartGameButton = nullptr;
    Engine::UI::Button* QuitGameButton = nullptr;
    Engine::UI::Button* HelpButton = nullptr;

  private:
    IMainMenu* m_menu = nullptr;
};

} // namespace Game::UI
