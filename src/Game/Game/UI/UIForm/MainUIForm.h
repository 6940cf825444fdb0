#pragma once
// The main menu: start and quit, wired on every opening to the main-menu procedure that opened it.
#include "Game/UI/UILogic/BaseUILogic.h"

namespace Engine::UI {
class Button;
}
namespace Game::Procedure {
class MainMenuProcedure;
}

namespace Game::UI {

class MainUIForm : public BaseUILogic {
  public:
    static constexpr const char* TypeName = "MainUIForm";

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

    Engine::UI::Button* StartGameButton = nullptr;
    Engine::UI::Button* QuitGameButton = nullptr;

  private:
    Procedure::MainMenuProcedure* m_procedure = nullptr;
};

} // namespace Game::UI
