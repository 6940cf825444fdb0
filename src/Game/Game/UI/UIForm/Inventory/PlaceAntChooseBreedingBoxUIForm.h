// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The second pick-one screen of placing a colony: one option per box type that the warehouse
// holds and the colony fits in, the type chosen last for this row switched on. Place sends the
// colony to the chosen cabinet in that box and closes both placement screens together. Closing it
// remembers the type that is on.
//
// Layout: the pick-one nodes of ChooseUIForm and "PlaceButton".
#include "Game/UI/UIForm/Inventory/PlaceAntInfo.h"
#include "Game/UI/UILogic/ChooseUIForm.h"

namespace Engine::UI {
class Button;
}

namespace Game::UI {

class PlaceAntChooseBreedingBoxUIForm : public ChooseUIForm {
  public:
    static constexpr const char* TypeName = "PlaceAntChooseBreedingBoxUIForm";

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void PlaceAnt();

    PlaceAntInfoPtr Info;
    Engine::UI::Button* PlaceButton = nullptr;

  protected:
    void ShowAllToggle() override;
};

} // namespace Game::UI
