// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu: opens its form, counts completed touches (the eleventh opens the developer
// console overlay) and moves to the game once start is pressed. A form that fails to load is a
// problem for the loading screen, whose retry (or built-in package) runs start-up again from
// resource initialisation, so the player never faces an empty screen.
#include <optional>

#include "Game/Procedure/BaseProcedure.h"
#include "Game/Procedure/StartupProblem.h"
#include "Game/UI/UIForm/IMainMenu.h"

namespace Game::Procedure {

class MainMenuProcedure : public BaseProcedure, public IStartupRecovery, public UI::IMainMenu {
  public:
    static constexpr int ConsoleTouches = 11;

    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

    void Click10();
    void StartGame() override { IsRead = true; }
    void QuitGame() override;

    bool Started() const { return IsRead; }
    int ClickNumber() const { return clickNumber; }

    const std::optional<StartupProblem>& Problem() const override { return m_problem; }
    void Retry() override;
    void UseBuiltin() override;

  private:
    void CheckForm();

    bool IsRead = false;
    int clickNumber = 0;
    std::optional<int> m_form; // serial id of the main menu form
    std::optional<StartupProblem> m_problem;
    bool m_startOver = false;
};

} // namespace Game::Procedure
