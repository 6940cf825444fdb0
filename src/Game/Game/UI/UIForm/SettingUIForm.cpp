// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/SettingUIForm.h"

#include "Engine/Event/EventService.h"
#include "Engine/UI/Button.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/GoToMainMenuEventArgs.h"
#include "Game/GameFunction/GameFunctionManager.h"

namespace Game::UI {

// The layout's two buttons carry the names of the operations they run.
void SettingUIForm::OnInit(const UserData& userData) {
    BaseUILogic::OnInit(userData);
    if (auto* save = FindField<Engine::UI::Button>("SaveGameButton"))
        save->onClick.AddListener([this] { SaveGame(); });
    if (auto* back = FindField<Engine::UI::Button>("GoToMainMenuButton"))
        back->onClick.AddListener([this] { GoToMainMenu(); });
}

void SettingUIForm::SaveGame() {
    if (auto* functions = Base::GameEntry::Function) functions->SaveFunction();
}

void SettingUIForm::GoToMainMenu() {
    if (auto* events = Base::GameEntry::Event)
        events->Fire(this, Game::Event::GoToMainMenuEventArgs::Creat());
}

} // namespace Game::UI
