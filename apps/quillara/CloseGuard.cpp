// SPDX-License-Identifier: GPL-3.0-or-later
#include "CloseGuard.h"

#include <SDL.h>

#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Platform/FrameLoop.h"
#include "Game/Base/GameEntry.h"
#include "Game/Extension/AppUtility.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/UI/UIForm/DialogInfo.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Quillara {

using Game::Base::GameEntry;

CloseGuard::CloseGuard(Engine::Platform::FrameLoop& loop) {
    loop.AddEventListener([this](const SDL_Event& e) {
        if (e.type != SDL_WINDOWEVENT || e.window.event != SDL_WINDOWEVENT_CLOSE) return false;
        m_requested = true;
        return true;
    });
    // Answered at the procedure step, where the game's own buttons and keys are answered too.
    loop.AddStep(Engine::Platform::FramePhase::Procedure, [this](Engine::Platform::FrameContext&) {
        if (!m_requested) return;
        m_requested = false;
        OnCloseRequest();
    });
}

void CloseGuard::OnCloseRequest() {
    auto* ui = GameEntry::UI;
    if (m_dialog && ui && ui->HasUIForm(*m_dialog)) return; // already asking
    m_dialog.reset();
    auto* functions = GameEntry::Function;
    if (!ui || !functions || !functions->HasUnsavedChanges()) {
        Game::Extension::AppUtility::Quit();
        return;
    }
    Game::UI::DialogInfo info;
    info.Mode = 3;
    info.Title = Title;
    info.ContentText = Content;
    info.ConfirmText = SaveAndQuit;
    info.OtherText = QuitWithoutSaving;
    info.CancelText = Cancel;
    info.ConfirmAction = [] {
        if (GameEntry::Function && GameEntry::Function->SaveFunction()) Game::Extension::AppUtility::Quit();
    };
    info.OtherAction = [] { Game::Extension::AppUtility::Quit(); };
    m_dialog = Game::Extension::UIExtension::OpenDialogUIForm(*ui, info);
    if (!m_dialog) Game::Extension::AppUtility::Quit(); // no way to ask: behave as before
}

} // namespace Quillara
