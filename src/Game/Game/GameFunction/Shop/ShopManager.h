// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game function that owns the market: it opens a new game's market, turns the market events
// of the screens and the warehouse into market operations, and on every passing of time runs
// the market and shows the week's report as the notice "商店变化".
#include <memory>
#include <string>

#include "Engine/Event/EventService.h"
#include "Game/GameFunction/GameFunction.h"
#include "Game/GameFunction/Shop/ShopManagerData.h"

namespace Game::Event {
class TimePassedEventArgs;
class UpdateShopOrderEventArgs;
class BuyAntOrderEventArgs;
class BuyBreedingBoxOrderEventArgs;
class UpAntOrderEventArgs;
class UpBreedingBoxOrderEventArgs;
class DownAntOrderEventArgs;
class DownBreedingBoxOrderEventArgs;
} // namespace Game::Event

namespace Game::GameFunction::Shop {

class ShopManager final : public GameFunction<ShopManagerData> {
  public:
    ShopManager() = default;
    ~ShopManager() override;

    std::string Name() const override { return "ShopManager"; }

    BaseShop* shop() const { return Data ? Data->shop.get() : nullptr; }
    void SetShop(std::unique_ptr<BaseShop> value) { Data->shop = std::move(value); }

    void FirstInit() override;
    void Init() override;
    void Clear() override;

    void TimePassed(int days);
    void UpdateOrder();
    void BuyAntOrder(const std::shared_ptr<AntOrder>& order);
    void BuyBreedingBoxOrder(const std::shared_ptr<BreedingBoxOrder>& order);
    void UpAntOrder(const std::shared_ptr<AntOrder>& order);
    void UpBreedingBoxOrder(const std::shared_ptr<BreedingBoxOrder>& order);
    void DownAntOrder(const std::shared_ptr<AntOrder>& order);
    void DownBreedingBoxOrder(const std::shared_ptr<BreedingBoxOrder>& order);

    void OnTimePassed(Engine::Event::Sender sender, Event::TimePassedEventArgs& e);
    void OnUpdateShopOrder(Engine::Event::Sender sender, Event::UpdateShopOrderEventArgs& e);
    void OnBuyAntOrder(Engine::Event::Sender sender, Event::BuyAntOrderEventArgs& e);
    void OnBuyBreedingBoxOrder(Engine::Event::Sender sender, Event::BuyBreedingBoxOrderEventArgs& e);
    void OnUpAntOrder(Engine::Event::Sender sender, Event::UpAntOrderEventArgs& e);
    void OnUpBreedingBoxOrder(Engine::Event::Sender sender, Event::UpBreedingBoxOrderEventArgs& e);
    void OnDownAntOrder(Engine::Event::Sender sender, Event::DownAntOrderEventArgs& e);
    void OnDownBreedingBoxOrder(Engine::Event::Sender sender, Event::DownBreedingBoxOrderEventArgs& e);

  private:
    void Subscribe();
    void Unsubscribe();

    bool m_subscribed = false;
};

} // namespace Game::GameFunction::Shop
