// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Procedure/ResourceLoadProcedure.h"

#include "Engine/Framework/Language/LanguageService.h"
#include "Game/Base/GameEntry.h"
#include "Game/DataCenter/DataCenterManager.h"
#include "Game/Procedure/LoginProcedure.h"
#include "Game/UI/UIForm/DialogInfo.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::Procedure {

// Initialises the data centre, opens a notice if the save could not be read, and asks for the
// change to LoginProcedure without waiting for the notice to be answered. Init comes first because
// SaveUnread reports on its outcome. Without a data centre both steps are skipped and start-up
// still moves on.
void ResourceLoadProcedure::OnEnter(ProcedureOwner& owner) {
    BaseProcedure::OnEnter(owner);
    if (auto* data = Base::GameEntry::DataCenter) {
        data->Init();
        if (data->SaveUnread()) ShowUnreadSave();
    }
    ChangeState<LoginProcedure>(owner);
}

// Told before the main menu, so that nobody plays believing the game goes on from their save.
void ResourceLoadProcedure::ShowUnreadSave() {
    auto* ui = Base::GameEntry::UI;
    if (!ui) return;
    UI::DialogInfo info;
    // Only the confirm caption is filled in and no action is attached, as the notice asks for no
    // decision.
    info.Mode = 1;
    info.Title = Engine::Framework::Language::Tr(DataCenter::DataCenterManager::UnreadTitle);
    info.ContentText = Engine::Framework::Language::Tr(DataCenter::DataCenterManager::UnreadContent);
    info.ConfirmText = Engine::Framework::Language::Tr("确认");
    Extension::UIExtension::OpenDialogUIForm(*ui, info);
}

} // namespace Game::Procedure
