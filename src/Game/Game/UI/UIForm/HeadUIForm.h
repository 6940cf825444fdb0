// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The head-up display of a game: coins, date and collection trips. It listens to their change
// events exactly while it is open and refills all three texts on every opening.
#include "Engine/Event/EventService.h"
#include "Game/UI/UILogic/BaseUILogic.h"

namespace Engine::UI {
class Label;
}
namespace Game::Event {
class MoneyChangedEventArgs;
class TimeChangedEventArgs;
class MiniGameTimeUsedEventArgs;
} // namespace Game::Event
namespace Game::GameFunction::Avatar {
class AvatarManager;
}
namespace Game::GameFunction::Collect {
class CollectManager;
}

namespace Game::UI {

class HeadUIForm : public BaseUILogic {
  public:
    static constexpr const char* TypeName = "HeadUIForm";

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    void OnMoneyChanged(Engine::Event::Sender sender, Game::Event::MoneyChangedEventArgs& e);
    void OnTimeChanged(Engine::Event::Sender sender, Game::Event::TimeChangedEventArgs& e);
    void OnMiniGameTimeUsed(Engine::Event::Sender sender, Game::Event::MiniGameTimeUsedEventArgs& e);

    Engine::UI::Label* MoneyText = nullptr;
    Engine::UI::Label* TimeText = nullptr;
    Engine::UI::Label* GameTimeText = nullptr;

  private:
    int m_languageListener = 0;
    void FillMoney();
    void FillTime();
    void FillGameTime();

    GameFunction::Avatar::AvatarManager* avatarManager = nullptr;
    GameFunction::Collect::CollectManager* collectManager = nullptr;
    bool m_subscribed = false;
};

} // namespace Game::UI
