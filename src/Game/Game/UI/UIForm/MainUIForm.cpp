// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/MainUIForm.h"

#include "Engine/UI/Button.h"
#include "Game/UI/UIForm/GuideUIForm.h"

namespace Game::UI {

// Finds the menu's buttons once and ties start and quit anew to the owner passed in at each
// opening. Without an owner those two buttons are left with no listeners, while help keeps
// working.
void MainUIForm::OnInit(const UserData& userData) {
    BaseUILogic::OnInit(userData);
    StartGameButton = FindField<Engine::UI::Button>("StartGameButton");
    QuitGameButton = FindField<Engine::UI::Button>("QuitGameButton");
    HelpButton = FindField<Engine::UI::Button>("HelpButton");
    // The help needs nothing of the menu that opened it, so it is wired once.
    if (HelpButton) HelpButton->onClick.AddListener([] { GuideUIForm::OpenHelp(); });
}

void MainUIForm::OnOpen(const UserData& userData) {
    BaseUILogic::OnOpen(userData);
    // The cast matches the stored type exactly, so the opener must pass an IMainMenu*, not a
    // pointer to its own class.
    auto* const* menu = std::any_cast<IMainMenu*>(&userData);
    m_menu = menu ? *menu : nullptr;
    for (Engine::UI::Button* button : {StartGameButton, QuitGameButton})
        if (button) button->onClick.RemoveAllListeners();
    if (!m_menu) return;
    // The listeners hold this pointer itself, so the menu must live as long as its buttons can be
    // clicked.
    IMainMenu* owner = m_menu;
    if (StartGameButton) StartGameButton->onClick.AddListener([owner] { owner->StartGame(); });
    if (QuitGameButton) QuitGameButton->onClick.AddListener([owner] { owner->QuitGame(); });
}

} // namespace Game::UI
