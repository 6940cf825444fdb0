// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Procedure/QuitQuestion.h"

#include <optional>

#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Framework/UI/UIComponent.h"
#include "Game/Base/GameEntry.h"
#include "Game/Extension/AppUtility.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/UI/UIForm/DialogInfo.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::Procedure {

using Engine::Framework::Language::Tr;
namespace {

// Chooses between quitting at once and opening a dialog with three answers. The form's serial id
// is kept here between calls, so a second request while that form exists does nothing. Closing the
// dialog does not clear the id; the next Ask sees that the form is gone and resets it.
std::optional<int> g_question; // the open question's form, if any

} // namespace

void QuitQuestion::Ask() {
    using Base::GameEntry;
    auto* ui = GameEntry::UI;
    if (g_question && ui && ui->HasUIForm(*g_question)) return;
    g_question.reset();
    auto* functions = GameEntry::Function;
    if (!ui || !functions || !functions->HasUnsavedChanges()) {
        Extension::AppUtility::Quit();
        return;
    }
    UI::DialogInfo info;
    info.Mode = 3;
    info.Title = Tr(Title);
    info.ContentText = Tr(Content);
    info.ConfirmText = Tr(SaveAndQuit);
    info.OtherText = Tr(QuitWithoutSaving);
    info.CancelText = Tr(Cancel);
    // Quits only when SaveFunction reports success. Function is looked up again on the press,
    // since the answer comes long after Ask has returned.
    info.ConfirmAction = [] {
        if (GameEntry::Function && GameEntry::Function->SaveFunction()) Extension::AppUtility::Quit();
    };
    info.OtherAction = [] { Extension::AppUtility::Quit(); };
    g_question = Extension::UIExtension::OpenDialogUIForm(*ui, info);
    if (!g_question) Extension::AppUtility::Quit(); // no way to ask: quit as before
}

} // namespace Game::Procedure
