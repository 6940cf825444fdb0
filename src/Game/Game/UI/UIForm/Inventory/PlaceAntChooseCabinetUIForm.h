// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first pick-one screen of placing a colony: one option per cabinet ("柜子0", ...), the
// cabinet chosen last for this row switched on. Next opens the box choice over it. Closing it
// remembers the cabinet that is on.
//
// Layout: the pick-one nodes of ChooseUIForm and "NextButton".
#include "Game/UI/UIForm/Inventory/PlaceAntInfo.h"
#include "Game/UI/UILogic/ChooseUIForm.h"

namespace Engine::UI {
class Button;
}

namespace Game::UI {

class PlaceAntChooseCabinetUIForm : public ChooseUIForm {
  public:
    static constexpr const char* TypeName = "PlaceAntChooseCabinetUIForm";

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OpenChooseBreedingBoxUI();

    PlaceAntInfoPtr Info;
    Engine::UI::Button* NextButton = nullptr;

  protected:
    void ShowAllToggle() override;
};

} // namespace Game::UI
