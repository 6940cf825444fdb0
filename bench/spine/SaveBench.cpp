// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading a large game: 30,000 colonies in the three cabinets, 30,000 in the
// warehouse and 2,000 market orders. JsonHelper writing and reading the records is measured
// against nlohmann's own dump and parse of the very same documents in the same run, and the
// settings store's commit of all eight entries against the disk.
//
// The records are the game's own: the cabinets', the warehouse's and the market's saved records.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Common/Utils/Runtime/Extension/Json/JsonHelper.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Storage/SettingStore.h"
#include "Game/GameFunction/Ant/Ant.h"
#include "Game/GameFunction/Ant/AntInfo.h"
#include "Game/GameFunction/Cabinet/CabinetManagerData.h"
#include "Game/GameFunction/Inventory/InventoryManagerData.h"
#include "Game/GameFunction/Shop/Order/AntOrder.h"
#include "Game/GameFunction/Shop/Order/BreedingBoxOrder.h"
#include "Game/GameFunction/Shop/ShopManagerData.h"

namespace {

using Common::Utils::JsonHelper;
using Game::GameFunction::Ant::AntInfo;

using Game::GameFunction::Cabinet::Cabinet;
using Game::GameFunction::Cabinet::CabinetManagerData;
using Game::GameFunction::Inventory::InventoryManagerData;
using Game::GameFunction::Shop::AntOrder;
using Game::GameFunction::Shop::BreedingBoxOrder;
using Game::GameFunction::Shop::OrderBase;
using Game::GameFunction::Shop::ShopManagerData;

// The draws stand in a braced list, which C++ evaluates from left to right, so a given generator
// state yields the same colony each time. The serial is passed in rather than drawn, which lets
// the caller keep it unique.
AntInfo RandomColony(Engine::Random& r, std::int32_t serial) {
    return AntInfo{r.NextBelow(6),   1 + r.NextBelow(3), r.NextBelow(5000),
                   r.NextBelow(300), r.NextBelow(200),   r.NextBelow(100),
                   serial,           r.NextBelow(2000)};
}

// Holds the records together with their JSON text, so that saving starts from the records, loading
// starts from the texts, and both work on the same game.
struct LargeGame {
    CabinetManagerData cabinets;
    InventoryManagerData inventory;
    ShopManagerData shop;
    std::vector<std::string> texts; // cabinets, inventory, shop

    // Half the colonies in the three cabinets, half in the warehouse.
    explicit LargeGame(int colonies = 60000) {
        // The fixed seed gives the same records on every run, which keeps sizes and times
        // comparable between runs.
        Engine::Random r(42);
        // Runs on through all three parts, so no two colonies share a serial: with 60,000 colonies
        // the cabinets take 1 to 30000, the warehouse 30001 to 60000 and the colony orders 60001
        // to 61000.
        std::int32_t serial = 1;
        for (int c = 0; c < 3; ++c) {
            Cabinet& cab = cabinets.Cabinets[c];
            cab.info.Index = c;
            // Deals the cabinets' half out like cards: cabinet 0 takes i = 0, 3, 6 and so on,
            // cabinet 1 takes 1, 4, 7. Of 30,000 each gets 10,000; of 50,000 they get 16,667,
            // 16,667 and 16,666, so none is lost when the half does not divide by three.
            for (int i = c; i < colonies / 2; i += 3)
                cab.PlaceAnt(RandomColony(r, serial++), r.NextBelow(8));
        }
        for (int i = 0; i < colonies / 2; ++i) {
            // Kept in a local because its type is also the key of the list it joins. With six
            // types, 30,000 colonies make lists of about 5,000 each.
            AntInfo info = RandomColony(r, serial++);
            inventory.AntMap[info.TypeId].push_back(info);
        }
        for (int t = 0; t < 8; ++t)
            inventory.BreedingBoxMap[t] = 10 + t;
        for (int i = 0; i < 2000; ++i) {
            std::shared_ptr<OrderBase> order;
            if (i % 2 == 0) {
                // The concrete pointer is needed to fill the fields of this kind of order; the
                // fields common to both kinds are set below through the base pointer.
                auto o = std::make_shared<AntOrder>();
                o->Info = RandomColony(r, serial++);
                order = o;
            } else {
                auto o = std::make_shared<BreedingBoxOrder>();
                o->BreedingBoxTypeId = r.NextBelow(8);
                o->Number = 10;
                order = o;
            }
            order->SerialId = i;
            order->Price = r.NextBelow(100000);
            // Ownership changes every two orders while the kind changes every order: 0 and 1 are
            // the player's, 2 and 3 the others'. Each list so gets 500 colonies and 500 box lots;
            // with i % 2 here, each list would hold a single kind.
            order->OwnerIsPlayer = i % 4 < 2;
            (order->OwnerIsPlayer ? shop.shop->MyOrders : shop.shop->OtherOrders).push_back(order);
        }
        // Has to come after all records are filled in. The benchmarks pick texts by index, so the
        // order cabinets, inventory, shop is fixed.
        texts = {JsonHelper::ToJson(cabinets), JsonHelper::ToJson(inventory), JsonHelper::ToJson(shop)};
    }

    // The size of the three texts together. The nlohmann benchmarks report this same number, so
    // the byte rates of both sides can be compared directly.
    std::int64_t Bytes() const {
        std::int64_t n = 0;
        for (const auto& t : texts)
            n += static_cast<std::int64_t>(t.size());
        return n;
    }
};

// Built on the first call and shared from then on. The benchmarks call it before their loops, so
// building is never timed, and the const reference keeps one benchmark from changing the records
// of the next.
const LargeGame& Game() {
    static LargeGame game;
    return game;
}

// Separate from Game(), so a run filtered to the smaller benchmarks does not build it. It has
// 50,000 colonies in the cabinets and 50,000 in the warehouse, but still 2,000 orders.
const LargeGame& HundredThousand() {
    static LargeGame game(100000);
    return game;
}

void BM_SaveJsonHelper(benchmark::State& state) {
    const LargeGame& g = Game();
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonHelper::ToJson(g.cabinets));
        benchmark::DoNotOptimize(JsonHelper::ToJson(g.inventory));
        benchmark::DoNotOptimize(JsonHelper::ToJson(g.shop));
    }
    state.SetBytesProcessed(state.iterations() * g.Bytes());
}
BENCHMARK(BM_SaveJsonHelper)->Unit(benchmark::kMillisecond);

void BM_SaveNlohmannDump(benchmark::State& state) {
    const LargeGame& g = Game();
    // Parsed before the loop, so that only dump() is timed.
    std::vector<nlohmann::json> docs;
    for (const auto& t : g.texts)
        docs.push_back(nlohmann::json::parse(t));
    for (auto _ : state) {
        for (const auto& d : docs)
            benchmark::DoNotOptimize(d.dump());
    }
    state.SetBytesProcessed(state.iterations() * g.Bytes());
}
BENCHMARK(BM_SaveNlohmannDump)->Unit(benchmark::kMillisecond);

void BM_LoadJsonHelper(benchmark::State& state) {
    const LargeGame& g = Game();
    for (auto _ : state) {
        auto c = JsonHelper::ToObject<CabinetManagerData>(g.texts[0]);
        auto i = JsonHelper::ToObject<InventoryManagerData>(g.texts[1]);
        auto s = JsonHelper::ToObject<ShopManagerData>(g.texts[2]);
        // A single unreadable record ends the benchmark with an error, so a failed load cannot
        // pass for a fast one. The loaded objects die at the end of each round, so freeing them
        // counts in the time.
        if (!c || !i || !s) state.SkipWithError("unreadable");
        benchmark::DoNotOptimize(c);
    }
    state.SetBytesProcessed(state.iterations() * g.Bytes());
}
BENCHMARK(BM_LoadJsonHelper)->Unit(benchmark::kMillisecond);

void BM_LoadNlohmannParse(benchmark::State& state) {
    const LargeGame& g = Game();
    // Stops at nlohmann's generic document and fills no game records; the gap to BM_LoadJsonHelper
    // includes that extra step.
    for (auto _ : state) {
        for (const auto& t : g.texts)
            benchmark::DoNotOptimize(nlohmann::json::parse(t));
    }
    state.SetBytesProcessed(state.iterations() * g.Bytes());
}
BENCHMARK(BM_LoadNlohmannParse)->Unit(benchmark::kMillisecond);

// All eight entries of the save, committed in one transaction to settings.db on this disk.
void BM_SqliteCommitEightEntries(benchmark::State& state) {
    const LargeGame& g = Game();
    // Under the current directory, so the disk measured is the one the benchmark is started on.
    // Leftovers of an earlier run are removed first.
    std::filesystem::path dir = std::filesystem::current_path() / "bench-spine-data";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // Lives in an inner block, so that the store is gone before its folder is deleted below.
        Engine::Storage::SettingStore store(dir);
        store.Open();
        const char* small[] = {"InventoryManager", "FoodManager", "CollectManager", "BreedingBoxManager",
                               "AvatarManager"};
        int round = 0;
        for (auto _ : state) {
            // A different text each time, so every commit really writes.
            std::string tag = std::to_string(++round);
            store.Set("Serialize.CabinetManager", g.texts[0]);
            store.Set("Serialize.ShopManager", g.texts[2]);
            store.Set("Serialize.AntManager", "{\"SerialId\":" + tag + "}");
            for (const char* name : small)
                store.Set(std::string("Serialize.") + name, "{\"n\":" + tag + "}");
            // InventoryManager is also among the small names, so this has to follow that loop: the
            // other way round, the short text would replace the warehouse.
            store.Set("Serialize.InventoryManager", g.texts[1]);
            if (!store.Save()) state.SkipWithError(store.LastError().c_str());
        }
    }
    state.SetBytesProcessed(state.iterations() * g.Bytes());
    std::filesystem::remove_all(dir);
}
// Real time, because waiting for the disk hardly shows in CPU time.
BENCHMARK(BM_SqliteCommitEightEntries)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frame that saves a game of 100,000 colonies: every large record written as text and the
// eight entries committed, against the same commit of nlohmann's own dump of the same records.
// The game's frame budget is 1/30 s; the save frame is to stay within two of them.
template <class MakeTexts> void SaveFrame(benchmark::State& state, MakeTexts makeTexts) {
    const LargeGame& g = HundredThousand();
    std::filesystem::path dir = std::filesystem::current_path() / "bench-spine-frame";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        Engine::Storage::SettingStore store(dir);
        store.Open();
        int round = 0;
        for (auto _ : state) {
            // makeTexts runs inside the timed loop and has to return three texts in the order
            // cabinets, inventory, shop, as they are stored by index below.
            std::vector<std::string> texts = makeTexts(g);
            std::string tag = std::to_string(++round);
            store.Set("Serialize.CabinetManager", texts[0]);
            store.Set("Serialize.InventoryManager", texts[1]);
            store.Set("Serialize.ShopManager", texts[2]);
            store.Set("Serialize.AntManager", "{\"SerialId\":" + tag + "}");
            if (!store.Save()) state.SkipWithError(store.LastError().c_str());
        }
    }
    state.SetBytesProcessed(state.iterations() * g.Bytes());
    std::filesystem::remove_all(dir);
}

void BM_SaveFrame100k(benchmark::State& state) {
    // Writes the records out anew each round, so the time covers both making the text and
    // committing it.
    SaveFrame(state, [](const LargeGame& g) {
        return std::vector<std::string>{JsonHelper::ToJson(g.cabinets), JsonHelper::ToJson(g.inventory),
                                        JsonHelper::ToJson(g.shop)};
    });
}
BENCHMARK(BM_SaveFrame100k)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveFrame100kNlohmannDump(benchmark::State& state) {
    std::vector<nlohmann::json> docs;
    for (const auto& t : HundredThousand().texts)
        docs.push_back(nlohmann::json::parse(t));
    // Ignores the game it is given, since docs already holds the same records. Parsing stays
    // outside the timing and dump() inside. Capturing by reference is enough because SaveFrame
    // makes its last call before it returns.
    SaveFrame(state, [&docs](const LargeGame&) {
        return std::vector<std::string>{docs[0].dump(), docs[1].dump(), docs[2].dump()};
    });
}
BENCHMARK(BM_SaveFrame100kNlohmannDump)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
