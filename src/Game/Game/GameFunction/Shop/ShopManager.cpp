// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/Shop/ShopManager.h"

#include "Engine/Core/TextKey.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/NoticePopupEventArgs.h"
#include "Game/Event/Shop/BuyAntOrderEventArgs.h"
#include "Game/Event/Shop/BuyBreedingBoxOrderEventArgs.h"
#include "Game/Event/Shop/DownAntOrderEventArgs.h"
#include "Game/Event/Shop/DownBreedingBoxOrderEventArgs.h"
#include "Game/Event/Shop/UpAntOrderEventArgs.h"
#include "Game/Event/Shop/UpBreedingBoxOrderEventArgs.h"
#include "Game/Event/Shop/UpdateShopOrderEventArgs.h"
#include "Game/Event/Time/TimePassedEventArgs.h"

namespace Game::GameFunction::Shop {

// Connects the market to the game's events. Each event handler unpacks its arguments and calls the
// public method for that operation, which passes it to the shop held in the saved data, so a
// direct call and an event take the same path. Init must have run before events are heard, and
// Clear or the destructor ends the listening. The flag m_subscribed keeps those calls balanced.
ShopManager::~ShopManager() {
    Unsubscribe();
}

void ShopManager::FirstInit() {
    GameFunction::FirstInit();
    // The opening orders go straight to the shop, not through events, so this needs no
    // subscription.
    shop()->InitOrder();
}

// A record read without a market gets an empty one rather than a null market.
void ShopManager::Init() {
    GameFunction::Init();
    if (!Data->shop) Data->shop = std::make_unique<SimpleShop>();
    // Comes before Subscribe, so no order arriving by event can be numbered ahead of it.
    shop()->ContinueNumbering();
    shop()->Init();
    // Last, because the handlers count on shop() being there and set up.
    Subscribe();
}

void ShopManager::Clear() {
    GameFunction::Clear();
    // The destructor calls this again later; the flag turns that second call into a no-op.
    Unsubscribe();
}

void ShopManager::TimePassed(int days) {
    // The market runs first because the notice below reads the message and lines that the run
    // leaves behind. The notice is fired on every call, whatever the number of days.
    shop()->TimePassed(days);
    // Carries the report twice: as finished text, and as separate lines from which GameProcedure
    // rebuilds it when the player's language is not the source language.
    Base::GameEntry::Event->Fire(this, Event::NoticePopupEventArgs::Creat(Engine::Core::TextKey("商店变化"),
                                                                          shop()->TimePassedMessage,
                                                                          shop()->TimePassedLines));
}

void ShopManager::UpdateOrder() {
    // Unlike TimePassed, no notice is fired from here.
    shop()->UpdateOrder();
}
void ShopManager::BuyAntOrder(const std::shared_ptr<AntOrder>& order) {
    // The shared pointer itself is handed on, not a copy of the order, since the market's lists
    // find an order by identity.
    shop()->Buy(order);
}
void ShopManager::BuyBreedingBoxOrder(const std::shared_ptr<BreedingBoxOrder>& order) {
    shop()->Buy(order);
}
void ShopManager::UpAntOrder(const std::shared_ptr<AntOrder>& order) {
    shop()->UpOrder(order);
}
void ShopManager::UpBreedingBoxOrder(const std::shared_ptr<BreedingBoxOrder>& order) {
    shop()->UpOrder(order);
}
void ShopManager::DownAntOrder(const std::shared_ptr<AntOrder>& order) {
    shop()->DownOrder(order);
}
void ShopManager::DownBreedingBoxOrder(const std::shared_ptr<BreedingBoxOrder>& order) {
    shop()->DownOrder(order);
}

void ShopManager::OnTimePassed(Engine::Event::Sender, Event::TimePassedEventArgs& e) {
    TimePassed(e.Days);
}
void ShopManager::OnUpdateShopOrder(Engine::Event::Sender, Event::UpdateShopOrderEventArgs&) {
    UpdateOrder();
}
void ShopManager::OnBuyAntOrder(Engine::Event::Sender, Event::BuyAntOrderEventArgs& e) {
    BuyAntOrder(e.Order);
}
void ShopManager::OnBuyBreedingBoxOrder(Engine::Event::Sender, Event::BuyBreedingBoxOrderEventArgs& e) {
    BuyBreedingBoxOrder(e.Order);
}
void ShopManager::OnUpAntOrder(Engine::Event::Sender, Event::UpAntOrderEventArgs& e) {
    UpAntOrder(e.Order);
}
void ShopManager::OnUpBreedingBoxOrder(Engine::Event::Sender, Event::UpBreedingBoxOrderEventArgs& e) {
    UpBreedingBoxOrder(e.Order);
}
void ShopManager::OnDownAntOrder(Engine::Event::Sender, Event::DownAntOrderEventArgs& e) {
    DownAntOrder(e.Order);
}
void ShopManager::OnDownBreedingBoxOrder(Engine::Event::Sender, Event::DownBreedingBoxOrderEventArgs& e) {
    DownBreedingBoxOrder(e.Order);
}

// In this order, the order the handlers are listed in for the market.
void ShopManager::Subscribe() {
    // A second Init with no Clear in between adds no second set of handlers.
    if (m_subscribed) return;
    auto* events = Base::GameEntry::Event;
    events->Subscribe(this, &ShopManager::OnTimePassed);
    events->Subscribe(this, &ShopManager::OnUpdateShopOrder);
    events->Subscribe(this, &ShopManager::OnBuyAntOrder);
    events->Subscribe(this, &ShopManager::OnBuyBreedingBoxOrder);
    events->Subscribe(this, &ShopManager::OnUpAntOrder);
    events->Subscribe(this, &ShopManager::OnUpBreedingBoxOrder);
    events->Subscribe(this, &ShopManager::OnDownAntOrder);
    events->Subscribe(this, &ShopManager::OnDownBreedingBoxOrder);
    m_subscribed = true;
}

void ShopManager::Unsubscribe() {
    auto* events = Base::GameEntry::Event;
    // With no event service left there is nothing to unsubscribe from, and the flag stays set.
    if (!m_subscribed || events == nullptr) return;
    // Must mirror Subscribe: a handler added there and forgotten here would stay registered for a
    // manager that has been destroyed.
    events->Unsubscribe(this, &ShopManager::OnTimePassed);
    events->Unsubscribe(this, &ShopManager::OnUpdateShopOrder);
    events->Unsubscribe(this, &ShopManager::OnBuyAntOrder);
    events->Unsubscribe(this, &ShopManager::OnBuyBreedingBoxOrder);
    events->Unsubscribe(this, &ShopManager::OnUpAntOrder);
    events->Unsubscribe(this, &ShopManager::OnUpBreedingBoxOrder);
    events->Unsubscribe(this, &ShopManager::OnDownAntOrder);
    events->Unsubscribe(this, &ShopManager::OnDownBreedingBoxOrder);
    m_subscribed = false;
}

} // namespace Game::GameFunction::Shop
