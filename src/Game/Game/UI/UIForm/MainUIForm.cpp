#include "Game/UI/UIForm/MainUIForm.h"

#include "Engine/UI/Button.h"
#include "Game/Procedure/MainMenuProcedure.h"

namespace Game::UI {

void MainUIForm::OnInit(const UserData& userData) {
    BaseUILogic::OnInit(userData);
    StartGameButton = FindField<Engine::UI::Button>("StartGameButton");
    QuitGameButton = FindField<Engine::UI::Button>("QuitGameButton");
}

void MainUIForm::OnOpen(const UserData& userData) {
    BaseUILogic::OnOpen(userData);
    auto* const* procedure = std::any_cast<Procedure::MainMenuProcedure*>(&userData);
    m_procedure = procedure ? *procedure : nullptr;
    for (Engine::UI::Button* button : {StartGameButton, QuitGameButton})
        if (button) button->onClick.RemoveAllListeners();
    if (!m_procedure) return;
    Procedure::MainMenuProcedure* owner = m_procedure;
    if (StartGameButton) StartGameButton->onClick.AddListener([owner] { owner->StartGame(); });
    if (QuitGameButton) QuitGameButton->onClick.AddListener([owner] { owner->QuitGame(); });
}

} // namespace Game::UI
