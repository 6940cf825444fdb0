// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/Collect/CollectManager.h"

#include "Common/Utils/Runtime/Saturating.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/Collection/MiniGameTimeUsedEventArgs.h"
#include "Game/Event/Time/TimePassedEventArgs.h"

namespace Game::GameFunction::Collect {

namespace {

// Rations collection trips through a saved count and a day timer. Init loads or starts the record,
// builds the board and subscribes to passing time; each time event then feeds the timer, which
// gives trips back, while TakeTrip spends them. Count changes go through SetCurrentTime, so
// listeners hear of them.
constexpr std::int32_t BoardSize = 6;
constexpr std::int32_t NewGameTrips = 2;

} // namespace

CollectManager::~CollectManager() {
    // The event service may already be gone at destruction, hence the null check.
    if (m_subscribed && Base::GameEntry::Event) {
        Base::GameEntry::Event->Unsubscribe(this, &CollectManager::OnTimePassed);
    }
}

void CollectManager::SetCurrentTime(std::int32_t value) {
    Data->CurrentTime = value;
    Base::GameEntry::Event->Fire(this, Event::MiniGameTimeUsedEventArgs::Creat());
}

bool CollectManager::TakeTrip() {
    if (CurrentTime() <= 0) return false;
    SetCurrentTime(CurrentTime() - 1);
    return true;
}

void CollectManager::FirstInit() {
    GameFunction::FirstInit();
    SetCurrentTime(NewGameTrips);
}

void CollectManager::Init() {
    GameFunction::Init();
    m_game = std::make_unique<Sweep::SweepGame>();
    m_game->InitGame(BoardSize);
    // The flag keeps a repeated Init without Clear from subscribing twice.
    if (!m_subscribed) m_subscribed = Base::GameEntry::Event->Subscribe(this, &CollectManager::OnTimePassed);
}

void CollectManager::Clear() {
    GameFunction::Clear();
    if (m_subscribed) Base::GameEntry::Event->Unsubscribe(this, &CollectManager::OnTimePassed);
    m_subscribed = false;
}

void CollectManager::OnTimePassed(Engine::Event::Sender, Event::TimePassedEventArgs& e) {
    TimePassed(e.Days);
}

void CollectManager::TimePassed(std::int32_t days) {
    SetTimer(Common::Utils::SaturatingAdd(Timer(), days));
    if (Timer() < RecoveryTime()) return;
    // Subtracts one recovery period and keeps the rest: with a period of 7, timer 5 plus 10 days
    // is 15, giving one trip and leaving 8.
    SetTimer(Common::Utils::SaturatingSub(Timer(), RecoveryTime()));
    // The period is spent even at the maximum, where no trip is added.
    if (CurrentTime() < MaxTime()) SetCurrentTime(Common::Utils::SaturatingAdd(CurrentTime(), 1));
}

} // namespace Game::GameFunction::Collect
