// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game itself: builds the game functions, the two bars and the house view on entry (with the
// pictures of the screens opened from the house decoded before its first frame), shows
// notices as one-button dialogs, answers the back key, and tears everything down on leaving so
// that the next entry starts again from the save's in-memory copy.
#include <memory>
#include <string>

#include "Engine/Event/EventService.h"
#include "Game/Procedure/BaseProcedure.h"

namespace Game {
class GameBase;
}
namespace Game::UI {
class ActionNotes;
class SoundCues;
} // namespace Game::UI
namespace Game::Event {
class NoticePopupEventArgs;
class TimePassedEventArgs;
class GoToMainMenuEventArgs;
} // namespace Game::Event

namespace Game::Procedure {

class GameProcedure : public BaseProcedure {
  public:
    // Forms that reopen others while closing (the warehouse and market reopen the bottom bar)
    // are closed again, up to this many rounds.
    static constexpr int MaxCloseRounds = 16;

    GameProcedure();
    ~GameProcedure() override;

    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

    void CheckQuit();
    // The back key: the top pop-up of the "Dialog" group answers it as its close button would
    // (BaseUILogic::Back); with none open, the game asks before quitting (QuitQuestion).
    static void AnswerBackKey();
    void OpenNoticePopup(const std::string& title, const std::string& content);
    // Texts already in the player's language.
    void ShowNotice(std::string title, std::string content);

    void OnOpenNoticePopup(Engine::Event::Sender sender, Game::Event::NoticePopupEventArgs& e);
    void OnTimePassed(Engine::Event::Sender sender, Game::Event::TimePassedEventArgs& e);
    void OnGoToMainMenu(Engine::Event::Sender sender, Game::Event::GoToMainMenuEventArgs& e);

    GameBase* CurrentGame() const { return game.get(); }

    // Closes every loaded and loading form until none is left.
    static void CloseAllForms();

  private:
    std::unique_ptr<GameBase> game;
    std::unique_ptr<UI::SoundCues> cues;
    // Watches the player's actions around the game functions, so it is made before they start.
    std::unique_ptr<UI::ActionNotes> notes;
    bool goToMainMenu = false;
};

} // namespace Game::Procedure
