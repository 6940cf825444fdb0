// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ration of wild collection trips: one trip back every RecoveryTime days up to MaxTime, and
// the one sweep board the trips are played on. Every write of the trip count is announced, so
// the head bar can redraw it.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Event/EventService.h"
#include "Game/Game/Sweep/SweepGame.h"
#include "Game/GameFunction/Collect/CollectManagerData.h"
#include "Game/GameFunction/GameFunction.h"

namespace Game::Event {
class TimePassedEventArgs;
}

namespace Game::GameFunction::Collect {

class CollectManager final : public GameFunction<CollectManagerData> {
  public:
    CollectManager() = default;
    ~CollectManager() override;

    std::string Name() const override { return "CollectManager"; }

    std::int32_t CurrentTime() const { return Data->CurrentTime; }
    // Stores the value and fires MiniGameTimeUsedEventArgs, also when it did not change.
    void SetCurrentTime(std::int32_t value);
    std::int32_t MaxTime() const { return Data->MaxTime; }
    void SetMaxTime(std::int32_t value) { Data->MaxTime = value; }
    // Spends one trip when at least one is left (a saved count of 0 or below gives none) and
    // reports whether a trip may start. The collection screen starts a board only on true.
    bool TakeTrip();

    void FirstInit() override;
    void Init() override;
    void Clear() override;

    void OnTimePassed(Engine::Event::Sender sender, Event::TimePassedEventArgs& e);
    // At most one trip per call; days beyond one recovery stay in Timer.
    void TimePassed(std::int32_t days);

    Sweep::SweepGame* game() const { return m_game.get(); }

  private:
    std::int32_t Timer() const { return Data->Timer; }
    void SetTimer(std::int32_t value) { Data->Timer = value; }
    std::int32_t RecoveryTime() const { return Data->RecoveryTime; }

    std::unique_ptr<Sweep::SweepGame> m_game;
    bool m_subscribed = false;
};

} // namespace Game::GameFunction::Collect
