// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main menu form's buttons call: the procedure that opens the form implements it and
// passes itself as the form's user data (as an IMainMenu*), so the form needs no procedure.
namespace Game::UI {

class IMainMenu {
  public:
    virtual ~IMainMenu() = default;
    virtual void StartGame() = 0;
    virtual void QuitGame() = 0;
};

} // namespace Game::UI
