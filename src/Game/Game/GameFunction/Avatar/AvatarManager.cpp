// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/Avatar/AvatarManager.h"

#include "Common/Utils/Runtime/Saturating.h"
#include "Engine/Event/EventService.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/Avatar/IncreaseMoneyEventArgs.h"
#include "Game/Event/Avatar/MoneyChangedEventArgs.h"
#include "Game/Event/Avatar/ReduceMoneyEventArgs.h"
#include "Game/Event/Time/TimeChangedEventArgs.h"
#include "Game/Event/Time/TimePassedEventArgs.h"

namespace Game::GameFunction::Avatar {

using Base::GameEntry;

// Holds the purse and the day count and changes them in answer to events. Init subscribes three
// handlers, each of which passes its event's number to the matching public method; that method
// updates Data and then fires a changed event. Clear and the destructor both unsubscribe, and
// m_subscribed makes repeated calls harmless.
AvatarManager::~AvatarManager() {
    Unsubscribe();
}

void AvatarManager::Init() {
    GameFunction::Init();
    Subscribe();
}

void AvatarManager::Clear() {
    GameFunction::Clear();
    Unsubscribe();
}

void AvatarManager::Subscribe() {
    // A second Init without Clear would otherwise register each handler twice, and one payment
    // would be counted twice.
    if (m_subscribed) return;
    GameEntry::Event->Subscribe(this, &AvatarManager::OnIncreaseMoney);
    GameEntry::Event->Subscribe(this, &AvatarManager::OnReduceMoney);
    GameEntry::Event->Subscribe(this, &AvatarManager::OnTimePassed);
    m_subscribed = true;
}

void AvatarManager::Unsubscribe() {
    // The event service may already be gone when the manager is destroyed, so it is checked before
    // use.
    if (!m_subscribed || GameEntry::Event == nullptr) return;
    GameEntry::Event->Unsubscribe(this, &AvatarManager::OnIncreaseMoney);
    GameEntry::Event->Unsubscribe(this, &AvatarManager::OnReduceMoney);
    GameEntry::Event->Unsubscribe(this, &AvatarManager::OnTimePassed);
    m_subscribed = false;
}

void AvatarManager::FirstInit() {
    Data->Money = 5000;
}

void AvatarManager::IncreaseMoney(std::int32_t number) {
    // The new sum is stored before the event fires, so a handler that reads Money sees the updated
    // value.
    Data->Money = Common::Utils::SaturatingAdd(Data->Money, number);
    GameEntry::Event->Fire(this, Game::Event::MoneyChangedEventArgs::Creat());
}

void AvatarManager::ReduceMoney(std::int32_t number) {
    // Nothing here checks that the purse can cover the amount: 5000 less 6000 leaves -1000.
    // Callers that must not overspend have to check first.
    Data->Money = Common::Utils::SaturatingSub(Data->Money, number);
    GameEntry::Event->Fire(this, Game::Event::MoneyChangedEventArgs::Creat());
}

void AvatarManager::TimePassed(std::int32_t days) {
    Data->Time = Common::Utils::SaturatingAdd(Data->Time, days);
    GameEntry::Event->Fire(this, Game::Event::TimeChangedEventArgs::Creat());
}

void AvatarManager::OnIncreaseMoney(Engine::Event::Sender, Game::Event::IncreaseMoneyEventArgs& e) {
    IncreaseMoney(e.Number);
}

void AvatarManager::OnReduceMoney(Engine::Event::Sender, Game::Event::ReduceMoneyEventArgs& e) {
    ReduceMoney(e.Number);
}

void AvatarManager::OnTimePassed(Engine::Event::Sender, Game::Event::TimePassedEventArgs& e) {
    TimePassed(e.Days);
}

} // namespace Game::GameFunction::Avatar
