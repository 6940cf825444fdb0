// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Procedure/GameProcedure.h"

#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Framework/Entity/EntityComponent.h"
#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Framework/UI/UIForm.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/GoToMainMenuEventArgs.h"
#include "Game/Event/NoticePopupEventArgs.h"
#include "Game/Event/Time/TimePassedEventArgs.h"
#include "Game/Extension/InputUtility.h"
#include "Game/Extension/SoundUtility.h"
#include "Game/Game/SimpleGame.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/Procedure/MainMenuProcedure.h"
#include "Game/Procedure/QuitQuestion.h"
#include "Game/UI/UIForm/ActionNotes.h"
#include "Game/UI/UIForm/BottomUIForm.h"
#include "Game/UI/UIForm/DialogInfo.h"
#include "Game/UI/UIForm/GuideUIForm.h"
#include "Game/UI/UIForm/HeadUIForm.h"
#include "Game/UI/UILogic/BaseUILogic.h"
#include "Game/UI/UILogic/ScreenPictures.h"
#include "Game/UI/UILogic/SoundCues.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::Procedure {

using Base::GameEntry;
using Extension::UIExtension;

// Runs the in-game state from entering the house to leaving it. OnEnter hooks up events, starts
// the game functions, opens the standing forms and creates the game; OnUpdate then handles a
// pending return to the menu, the back key and the game's own update. OnLeave takes all of this
// down in a deliberate order. Notices raised by the rules arrive as events and are translated here
// before they are shown as dialogs.
GameProcedure::GameProcedure() = default;
// Defined here, where the types behind notes, cues and game are complete, as their owning pointers
// need in order to delete them.
GameProcedure::~GameProcedure() = default;

void GameProcedure::OnEnter(ProcedureOwner& owner) {
    BaseProcedure::OnEnter(owner);
    // A value left over from the previous visit would send the player back to the menu on the
    // first update.
    goToMainMenu = false;
    if (auto* events = GameEntry::Event) {
        // Registered before the functions start, so a notice raised during their start-up has its
        // handler in place.
        events->Subscribe(this, &GameProcedure::OnOpenNoticePopup);
        events->Subscribe(this, &GameProcedure::OnTimePassed);
        events->Subscribe(this, &GameProcedure::OnGoToMainMenu);
    }
    notes = std::make_unique<UI::ActionNotes>();
    // The two halves bracket the functions' Init, in which functions such as ShopManager subscribe
    // their own handlers. The notes thus have handlers registered both before and after the
    // rules', and moving either call would change that.
    notes->SubscribeBefore();
    if (auto* functions = GameEntry::Function) functions->Init();
    notes->SubscribeAfter();
    cues = std::make_unique<UI::SoundCues>();
    Extension::SoundUtility::PlayMusic(Extension::MusicId::House);
    if (auto* ui = GameEntry::UI) {
        UIExtension::OpenUIForm<UI::HeadUIForm>(*ui, {}, "Top");
        UIExtension::OpenUIForm<UI::BottomUIForm>(*ui, {}, "Default");
    }
    UI::GuideUIForm::OpenForFirstGame();
    game = std::make_unique<SimpleGame>();
    game->Init();
    // Here rather than on the main menu: the menu's first frame and start-up stay as short as they
    // can be, and the frame that enters the house is a pause the player expects anyway.
    UI::ScreenPictures::Prepare();
}

void GameProcedure::OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) {
    BaseProcedure::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    if (goToMainMenu) {
        ChangeState<MainMenuProcedure>(owner);
        // Nothing more may run this frame, since leaving the state resets game and closes the
        // forms.
        return;
    }
    CheckQuit();
    if (game) game->Update(elapseSeconds, realElapseSeconds);
}

void GameProcedure::OnLeave(ProcedureOwner& owner, bool isShutdown) {
    if (auto* events = GameEntry::Event) {
        // Unsubscribed first, so that events raised during the teardown below open no new dialogs
        // and ask for no state change.
        events->Unsubscribe(this, &GameProcedure::OnOpenNoticePopup);
        events->Unsubscribe(this, &GameProcedure::OnTimePassed);
        events->Unsubscribe(this, &GameProcedure::OnGoToMainMenu);
    }
    cues.reset();
    // The functions are cleared while the notes still exist, and the notes go afterwards.
    if (auto* functions = GameEntry::Function) functions->ClearFunction();
    notes.reset();
    if (auto* entities = GameEntry::Entity) {
        entities->HideAllLoadedEntities();
        entities->HideAllLoadingEntities();
    }
    // Forms are closed before the game object is released.
    CloseAllForms();
    game.reset();
    BaseProcedure::OnLeave(owner, isShutdown);
}

void GameProcedure::CloseAllForms() {
    auto* ui = GameEntry::UI;
    if (!ui) return;
    // Closing a form can lead to another opening, so passes repeat until nothing is loaded or
    // loading. The limit keeps a form that always reopens from trapping the player on the way out.
    for (int round = 0; round < MaxCloseRounds; ++round) {
        if (ui->GetAllLoadedUIForms().empty() && ui->GetAllLoadingUIFormSerialIds().empty()) return;
        ui->CloseAllLoadedUIForms();
        ui->CloseAllLoadingUIForms();
    }
    Engine::Log::Error("GameProcedure: forms kept reopening while the game was left");
}

void GameProcedure::CheckQuit() {
    if (Extension::InputUtility::BackKeyReleased()) AnswerBackKey();
}

void GameProcedure::AnswerBackKey() {
    auto* ui = GameEntry::UI;
    auto* dialogs = ui ? ui->GetUIGroup("Dialog") : nullptr;
    if (dialogs && dialogs->UIFormCount() > 0) {
        // The top pop-up answers as its close button would; one already fading out has been
        // answered, so the key goes on to the one below it.
        const std::vector<Engine::Framework::UI::UIForm*> forms = dialogs->GetAllUIForms();
        for (auto* form : forms) {
            auto* logic = dynamic_cast<UI::BaseUILogic*>(form->Logic());
            // A form without the common logic has no Back of its own, so it is closed directly and
            // the key counts as answered.
            if (!logic) {
                ui->CloseUIForm(form);
                return;
            }
            if (logic->Fading()) continue;
            logic->Back();
            return;
        }
        // All pop-ups are already fading: the key is swallowed, so the quit question does not
        // appear on top of them.
        return;
    }
    QuitQuestion::Ask();
}

// The rules raise notices in the source language; they are read in the player's. A report the
// rules composed is put together again from its lines in another language.
void GameProcedure::OnOpenNoticePopup(Engine::Event::Sender, Game::Event::NoticePopupEventArgs& e) {
    using namespace Engine::Framework::Language;
    const LanguageService* language = LanguageService::Current();
    // Title and lines are translated separately, because a composed report has no single entry to
    // look up. With no language service, with the source language, or with no lines, the finished
    // text is used.
    if (!e.ContentLines.empty() && language && !language->IsSource())
        ShowNotice(Tr(e.Title), TrLines(e.ContentLines));
    else
        OpenNoticePopup(e.Title, e.Content);
}

void GameProcedure::OpenNoticePopup(const std::string& title, const std::string& content) {
    // The content is looked up as one whole string, which suits fixed sentences.
    ShowNotice(Engine::Framework::Language::Tr(title), Engine::Framework::Language::Tr(content));
}

void GameProcedure::ShowNotice(std::string title, std::string content) {
    auto* ui = GameEntry::UI;
    // Without a UI the notice is dropped.
    if (!ui) return;
    UI::DialogInfo info;
    info.Mode = 1;
    info.Title = std::move(title);
    info.ContentText = std::move(content);
    info.ConfirmText = Engine::Framework::Language::Tr("确认");
    UIExtension::OpenDialogUIForm(*ui, std::move(info));
}

void GameProcedure::OnTimePassed(Engine::Event::Sender, Game::Event::TimePassedEventArgs&) {}

void GameProcedure::OnGoToMainMenu(Engine::Event::Sender, Game::Event::GoToMainMenuEventArgs&) {
    // Only noted here; the next OnUpdate makes the change, so the state is not torn down while
    // this event is still being delivered.
    goToMainMenu = true;
}

} // namespace Game::Procedure
