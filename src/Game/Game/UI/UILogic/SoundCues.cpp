// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UILogic/SoundCues.h"

#include "Game/Base/GameEntry.h"
#include "Game/Event/Avatar/MoneyChangedEventArgs.h"
#include "Game/Event/Collection/BlockChangedEventArgs.h"
#include "Game/Event/Collection/GetBlockPrizeEventArgs.h"
#include "Game/Event/Collection/MiniGameFinishEventArgs.h"
#include "Game/Event/NoticePopupEventArgs.h"
#include "Game/Event/Time/TimePassedEventArgs.h"
#include "Game/Extension/SoundUtility.h"
#include "Game/GameFunction/Avatar/AvatarManager.h"
#include "Game/GameFunction/GameFunctionManager.h"

namespace Game::UI {

using Extension::SoundUtility;
using Extension::UISoundId;

// Turns game events into sounds: the constructor subscribes one handler per event, the destructor
// removes the same handlers, and each handler picks a sound and passes it to SoundUtility::Play.
// Only the money handler depends on earlier events, through the last balance read and a flag
// telling whether there is one.
SoundCues::SoundCues() {
    // Taken before subscribing, so the first change already has a balance to compare with. If the
    // avatar manager is not there yet, the flag stays false.
    m_knowsMoney = ReadMoney(m_money);
    if (auto* events = Base::GameEntry::Event) {
        events->Subscribe(this, &SoundCues::OnMoneyChanged);
        events->Subscribe(this, &SoundCues::OnTimePassed);
        events->Subscribe(this, &SoundCues::OnNotice);
        events->Subscribe(this, &SoundCues::OnBlockChanged);
        events->Subscribe(this, &SoundCues::OnPrize);
        events->Subscribe(this, &SoundCues::OnTripEnded);
    }
}

// Every Subscribe in the constructor needs its counterpart here, since the subscriptions are bound
// to this object and must not outlive it.
SoundCues::~SoundCues() {
    if (auto* events = Base::GameEntry::Event) {
        events->Unsubscribe(this, &SoundCues::OnMoneyChanged);
        events->Unsubscribe(this, &SoundCues::OnTimePassed);
        events->Unsubscribe(this, &SoundCues::OnNotice);
        events->Unsubscribe(this, &SoundCues::OnBlockChanged);
        events->Unsubscribe(this, &SoundCues::OnPrize);
        events->Unsubscribe(this, &SoundCues::OnTripEnded);
    }
}

bool SoundCues::IsRefusal(std::string_view title) {
    constexpr std::string_view failed = "失败";
    // Compares bytes at the end of the title only: "保存失败" is a refusal, while a title with more
    // text after "失败" is not.
    return title.size() >= failed.size() && title.substr(title.size() - failed.size()) == failed;
}

// On false, the output is left untouched.
bool SoundCues::ReadMoney(std::int32_t& money) const {
    auto* functions = Base::GameEntry::Function;
    auto* avatar = functions ? functions->GetFunction<GameFunction::Avatar::AvatarManager>() : nullptr;
    if (!avatar) return false;
    money = avatar->Money();
    return true;
}

void SoundCues::OnMoneyChanged(Engine::Event::Sender, Game::Event::MoneyChangedEventArgs&) {
    std::int32_t now = 0;
    if (!ReadMoney(now)) return;
    // The event's arguments are not used; the direction comes from the two balances. Going from
    // 100 to 80 plays CoinsSpent, 80 to 80 plays nothing, and a first known balance is only
    // recorded.
    if (m_knowsMoney && now != m_money)
        SoundUtility::Play(now > m_money ? UISoundId::CoinsEarned : UISoundId::CoinsSpent);
    m_money = now;
    m_knowsMoney = true;
}

void SoundCues::OnTimePassed(Engine::Event::Sender, Game::Event::TimePassedEventArgs&) {
    SoundUtility::Play(UISoundId::WeekPassed);
}

void SoundCues::OnNotice(Engine::Event::Sender, Game::Event::NoticePopupEventArgs& e) {
    // Titles that match neither test stay silent.
    if (IsRefusal(e.Title))
        SoundUtility::Play(UISoundId::Refusal);
    else if (e.Title == "保存成功")
        SoundUtility::Play(UISoundId::Confirm);
}

void SoundCues::OnBlockChanged(Engine::Event::Sender, Game::Event::BlockChangedEventArgs&) {
    SoundUtility::Play(UISoundId::CellOpened);
}

void SoundCues::OnPrize(Engine::Event::Sender, Game::Event::GetBlockPrizeEventArgs&) {
    SoundUtility::Play(UISoundId::ColonyFound);
}

void SoundCues::OnTripEnded(Engine::Event::Sender, Game::Event::MiniGameFinishEventArgs&) {
    SoundUtility::Play(UISoundId::TripEnded);
}

} // namespace Game::UI
