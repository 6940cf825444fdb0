// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sounds of what happens in a game, played as the view hears the game's events: coins spent
// or earned (the purse read before and after), a week passing, a refusal (a notice whose title
// ends in "失败"), a saved game, and on the sweep board a cell opened, a prize found and the trip's
// end. Lives while a game runs (the game procedure holds it); presses click on their own.
#include <cstdint>
#include <string_view>

#include "Engine/Event/EventService.h"

namespace Game::Event {
class MoneyChangedEventArgs;
class TimePassedEventArgs;
class NoticePopupEventArgs;
class BlockChangedEventArgs;
class GetBlockPrizeEventArgs;
class MiniGameFinishEventArgs;
} // namespace Game::Event

namespace Game::UI {

class SoundCues {
  public:
    SoundCues();
    ~SoundCues();
    SoundCues(const SoundCues&) = delete;
    SoundCues& operator=(const SoundCues&) = delete;

    // A notice's title that tells of a refused action or a failed save.
    static bool IsRefusal(std::string_view title);

  private:
    void OnMoneyChanged(Engine::Event::Sender, Game::Event::MoneyChangedEventArgs&);
    void OnTimePassed(Engine::Event::Sender, Game::Event::TimePassedEventArgs&);
    void OnNotice(Engine::Event::Sender, Game::Event::NoticePopupEventArgs& e);
    void OnBlockChanged(Engine::Event::Sender, Game::Event::BlockChangedEventArgs&);
    void OnPrize(Engine::Event::Sender, Game::Event::GetBlockPrizeEventArgs&);
    void OnTripEnded(Engine::Event::Sender, Game::Event::MiniGameFinishEventArgs&);
    bool ReadMoney(std::int32_t& money) const;

    std::int32_t m_money = 0;
    bool m_knowsMoney = false;
};

} // namespace Game::UI
