// SPDX-License-Identifier: GPL-3.0-or-later
// One market week (a cycle: every open order draws its completion, then six new orders) with
// 10 to 10,000 open orders, against the floor: the same number of draws and the same sorting
// of shared order pointers into kept and completed, with nothing else around them. The week
// should grow like the floor, linearly in the number of orders.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Event/EventService.h"
#include "Game/Base/GameEntry.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/BreedingBox/BreedingBoxManager.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/GameFunction/Shop/ShopManager.h"
#include "Game/GameFunction/Shop/SimpleShop.h"

namespace {

using namespace Game::GameFunction;

// Half the orders are other traders', half the player's; colonies and box lots alternate.
std::vector<Shop::OrderPtr> MakeOrders(std::int64_t count, bool mine) {
    std::vector<Shop::OrderPtr> orders;
    orders.reserve(static_cast<std::size_t>(count));
    for (std::int64_t n = 0; n < count; ++n) {
        Shop::OrderPtr order;
        if (n % 2 == 0) {
            order = Shop::AntOrder::Creat(Ant::AntInfo{.TypeId = static_cast<std::int32_t>(n % 6),
                                                       .QueenNumber = 1,
                                                       .SerialId = static_cast<std::int32_t>(n + 1)});
        } else {
            order = Shop::BreedingBoxOrder::Creat(static_cast<std::int32_t>(n % 8), 10);
        }
        order->SerialId = static_cast<std::int32_t>(n + 1);
        order->OwnerIsPlayer = mine;
        orders.push_back(std::move(order));
    }
    return orders;
}

class Market {
  public:
    Market() {
        Engine::Log::SetEchoToStderr(false);
        Engine::Random::Shared().Seed(12);
        Game::Base::GameEntry::Event = &events;
        Game::Base::GameEntry::Function = &functions;
        shop = Add<Shop::ShopManager>().shop();
        Add<BreedingBox::BreedingBoxManager>();
        Add<Ant::AntManager>();
        shop->Init();
    }
    ~Market() {
        functions.ClearFunction();
        events.ClearQueue();
        Game::Base::GameEntry::Event = nullptr;
        Game::Base::GameEntry::Function = nullptr;
    }

    Engine::Event::EventService events;
    GameFunctionManager functions;
    // The registered market's, so that numbering a new colony looks through its orders as in a
    // game.
    Shop::BaseShop* shop = nullptr;

  private:
    template <class T> T& Add() {
        auto function = std::make_unique<T>();
        T& ref = *function;
        functions.Register(std::move(function));
        ref.Init();
        return ref;
    }
};

void BM_MarketWeek(benchmark::State& state) {
    Market market;
    const std::int64_t count = state.range(0);
    const auto others = MakeOrders(count / 2, false);
    const auto mine = MakeOrders(count - count / 2, true);
    Shop::BaseShop& shop = *market.shop;
    for (auto _ : state) {
        state.PauseTiming();
        shop.OtherOrders = others;
        shop.MyOrders = mine;
        market.events.ClearQueue();
        state.ResumeTiming();
        shop.UpdateOrder();
        benchmark::DoNotOptimize(shop.TimePassedMessage.data());
    }
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_MarketWeek)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

// The least a week must do with the same orders: one draw each and a pass that keeps the
// unsold ones in order.
void BM_MarketWeekFloor(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    const auto others = MakeOrders(count / 2, false);
    const auto mine = MakeOrders(count - count / 2, true);
    std::vector<Shop::OrderPtr> lists[2];
    for (auto _ : state) {
        state.PauseTiming();
        lists[0] = others;
        lists[1] = mine;
        state.ResumeTiming();
        std::int64_t completed = 0;
        for (auto& list : lists) {
            std::vector<Shop::OrderPtr> kept;
            kept.reserve(list.size());
            for (auto& order : list) {
                if (Engine::Random::Shared().NextDouble() < 0.5) {
                    ++completed;
                    continue;
                }
                kept.push_back(std::move(order));
            }
            list = std::move(kept);
        }
        benchmark::DoNotOptimize(completed);
    }
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_MarketWeekFloor)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

} // namespace

BENCHMARK_MAIN();
