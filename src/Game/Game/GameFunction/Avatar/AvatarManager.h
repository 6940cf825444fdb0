// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the player's coins and the calendar; the market and the warehouse change the purse
// through the money events, the next-week button moves the calendar.
#include <cstdint>
#include <string>

#include "Engine/Event/EventService.h"
#include "Game/GameFunction/Avatar/AvatarManagerData.h"
#include "Game/GameFunction/GameFunction.h"

namespace Game::Event {
class IncreaseMoneyEventArgs;
class ReduceMoneyEventArgs;
class TimePassedEventArgs;
} // namespace Game::Event

namespace Game::GameFunction::Avatar {

class AvatarManager final : public GameFunction<AvatarManagerData> {
  public:
    AvatarManager() = default;
    // A function destroyed without Clear (a second Init) must not stay subscribed.
    ~AvatarManager() override;

    std::string Name() const override { return "AvatarManager"; }

    void Init() override;
    void Clear() override;
    void FirstInit() override;

    std::int32_t Money() const { return Data->Money; }
    void SetMoney(std::int32_t money) { Data->Money = money; }
    std::int32_t Time() const { return Data->Time; }
    void SetTime(std::int32_t time) { Data->Time = time; }

    // The sums saturate at the int32 bounds rather than wrap around.
    void IncreaseMoney(std::int32_t number);
    void ReduceMoney(std::int32_t number);
    void TimePassed(std::int32_t days);

    void OnIncreaseMoney(Engine::Event::Sender sender, Game::Event::IncreaseMoneyEventArgs& e);
    void OnReduceMoney(Engine::Event::Sender sender, Game::Event::ReduceMoneyEventArgs& e);
    void OnTimePassed(Engine::Event::Sender sender, Game::Event::TimePassedEventArgs& e);

  private:
    void Subscribe();
    void Unsubscribe();

    bool m_subscribed = false;
};

} // namespace Game::GameFunction::Avatar
