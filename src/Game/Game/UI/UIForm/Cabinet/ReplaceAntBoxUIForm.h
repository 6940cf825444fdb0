// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The box-change screen of a cabinet colony: the colony's current box named, one option per box
// type that the warehouse holds and the colony fits in, only the current type's (if offered)
// switched on. Replacing with another type asks
// the cabinets to swap the boxes; either way the screen then closes. Opened with a copy of the
// colony (an Ant); it acts on the colony of that cabinet and serial number.
//
// Layout: the pick-one nodes of ChooseUIForm (a group that allows no option on), "CurrentText"
// and "ReplaceButton".
#include "Engine/Core/TextKey.h"
#include "Game/GameFunction/Ant/Ant.h"
#include "Game/UI/UILogic/ChooseUIForm.h"

namespace Engine::UI {
class Button;
class Label;
} // namespace Engine::UI

namespace Game::UI {

class ReplaceAntBoxUIForm : public ChooseUIForm {
  public:
    static constexpr const char* TypeName = "ReplaceAntBoxUIForm";
    static constexpr const char* CurrentPrefix = Engine::Core::TextKey("当前养殖箱：");

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void ReplaceBox();

    Engine::UI::Button* ReplaceButton = nullptr;
    Engine::UI::Label* CurrentText = nullptr; // the colony's box now

  protected:
    void ShowAllToggle() override;

  private:
    GameFunction::Ant::Ant ant;
};

} // namespace Game::UI
