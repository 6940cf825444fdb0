#include "Game/Procedure/MainMenuProcedure.h"

#include "Engine/Framework/DebuggerComponent.h"
#include "Game/Base/GameEntry.h"
#include "Game/Extension/InputUtility.h"
#include "Game/Extension/UIExtension.h"
#include "Game/Procedure/GameProcedure.h"
#include "Game/UI/UIForm/MainUIForm.h"

namespace Game::Procedure {

using Extension::InputUtility;
using Extension::TouchPhase;

void MainMenuProcedure::OnEnter(ProcedureOwner& owner) {
    BaseProcedure::OnEnter(owner);
    IsRead = false;
    clickNumber = 0;
    if (auto* ui = Base::GameEntry::UI)
        Extension::UIExtension::OpenUIForm<UI::MainUIForm>(*ui, this, "Default");
}

void MainMenuProcedure::OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) {
    BaseProcedure::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    if (InputUtility::TouchCount() > 0 && InputUtility::Touch0Phase() == TouchPhase::Ended) {
        clickNumber += 1;
        if (clickNumber == ConsoleTouches) Click10();
    }
    if (IsRead) ChangeState<GameProcedure>(owner);
}

void MainMenuProcedure::OnLeave(ProcedureOwner& owner, bool isShutdown) {
    if (auto* ui = Base::GameEntry::UI) Extension::UIExtension::CloseUIForm<UI::MainUIForm>(*ui);
    BaseProcedure::OnLeave(owner, isShutdown);
}

void MainMenuProcedure::Click10() {
    clickNumber = -9999;
    if (auto* debugger = Base::GameEntry::Debugger) debugger->SetActiveWindow(true);
}

void MainMenuProcedure::QuitGame() {
    Base::GameEntry::Quit();
}

} // namespace Game::Procedure
