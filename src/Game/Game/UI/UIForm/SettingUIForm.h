// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings pop-up: save the game, or go back to the main menu without saving.
#include "Game/UI/UILogic/BaseUILogic.h"

namespace Game::UI {

class SettingUIForm : public BaseUILogic {
  public:
    static constexpr const char* TypeName = "SettingUIForm";

    void OnInit(const UserData& userData) override;

    void SaveGame();
    void GoToMainMenu();
};

} // namespace Game::UI
