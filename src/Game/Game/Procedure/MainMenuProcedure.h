#pragma once
// The main menu: opens its form, counts completed touches (the eleventh opens the developer
// console overlay) and moves to the game once start is pressed.
#include "Game/Procedure/BaseProcedure.h"

namespace Game::Procedure {

class MainMenuProcedure : public BaseProcedure {
  public:
    static constexpr int ConsoleTouches = 11;

    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

    void Click10();
    void StartGame() { IsRead = true; }
    void QuitGame();

    bool Started() const { return IsRead; }
    int ClickNumber() const { return clickNumber; }

  private:
    bool IsRead = false;
    int clickNumber = 0;
};

} // namespace Game::Procedure
