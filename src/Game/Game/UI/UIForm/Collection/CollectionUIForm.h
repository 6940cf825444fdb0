// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The collection screen: one wild collection trip per opening on the 6 x 6 sweep board, with the
// steps left, the start button and a log of the colonies won. Leaving while a trip runs asks
// first; closing always clears the board. Only one collection screen is open at a time: asking
// for another brings the open one to the front (Open), so no second start can restart the board
// under a running trip and no second close can clear it.
#include <optional>
#include <string>

#include "Engine/Event/EventService.h"
#include "Game/GameFunction/Ant/AntInfo.h"
#include "Game/UI/UILogic/BaseUILogic.h"

namespace Engine::Framework::UI {
class UIComponent;
}
namespace Engine::UI {
class Button;
class Label;
class ScrollRect;
} // namespace Engine::UI
namespace Game::Event {
class MiniGameFinishEventArgs;
class StepUsedEventArgs;
class AntAddToInventoryEventArgs;
} // namespace Game::Event
namespace Game::Sweep {
class SweepGame;
}
namespace Game::GameFunction::Collect {
class CollectManager;
}

namespace Game::UI {

class BlockItemManager;

class CollectionUIForm : public BaseUILogic {
  public:
    static constexpr const char* TypeName = "CollectionUIForm";

    // Opens the screen into "Dialog", or brings the one already open (or loading) to the front.
    static std::optional<int> Open(Engine::Framework::UI::UIComponent& ui, UserData userData);

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    // Asks "游戏未结束" first while a trip runs.
    void Close() override;

    void StartMiniGame();
    void OnStepUsed(Engine::Event::Sender sender, Game::Event::StepUsedEventArgs& e);
    void OnMiniGameFinish(Engine::Event::Sender sender, Game::Event::MiniGameFinishEventArgs& e);
    void GameFinish(const std::string& reason);
    void OnAntAddToInventory(Engine::Event::Sender sender, Game::Event::AntAddToInventoryEventArgs& e);
    void OnGetNewAnt(const GameFunction::Ant::AntInfo& antInfo);
    void AppendInfo(const std::string& info);

    const std::string& Log() const { return st; }

    BlockItemManager* m_manager = nullptr;
    Engine::UI::ScrollRect* scrollRect = nullptr;
    Engine::UI::Label* infoText = nullptr;
    Sweep::SweepGame* game = nullptr;
    Engine::UI::Label* StepText = nullptr;
    Engine::UI::Button* BeginButton = nullptr;
    Engine::UI::Label* RulesText = nullptr; // the trip's rules, shown over the board until a start

  private:
    void ShowBoard();
    void ShowSteps(int steps);
    void Subscribe();
    void Unsubscribe();

    std::string st;
    GameFunction::Collect::CollectManager* m_collectManager = nullptr;
    Engine::Event::EventService* m_events = nullptr;
};

} // namespace Game::UI
