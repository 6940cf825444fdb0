// SPDX-License-Identifier: GPL-3.0-or-later
// Serial numbers across saving and loading, with the real event service and save store: a new
// game numbers colonies as its two counters do (they overlap: a number picks out a colony only
// in its cabinet), a loaded game numbers new colonies and orders above everything it holds, and a
// game played, saved, loaded and played on never gives two colonies of one cabinet, or two
// orders, the same number, nor a new colony a number held at the load.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Event/Ant/ListingAntEventArgs.h"
#include "Game/Event/Ant/PlaceAntEventArgs.h"
#include "Game/Event/BreedingBox/ListingBreedingBoxEventArgs.h"
#include "Game/Event/Shop/BuyAntOrderEventArgs.h"
#include "Game/Event/Shop/BuyBreedingBoxOrderEventArgs.h"
#include "Game/Event/Time/TimePassedEventArgs.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/Avatar/AvatarManager.h"
#include "Game/GameFunction/Cabinet/CabinetManager.h"
#include "Game/GameFunction/Collect/CollectManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"
#include "Game/GameFunction/Shop/ShopManager.h"
#include "Game/Support/GameHarness.h"

namespace {

using namespace Game::GameFunction;
using nlohmann::json;

// A save written by a game that restarted its counters on every load: the counters are far
// behind the numbers its colonies and orders carry.
void PutOldSave(TestSupport::GameHarness& game) {
    const std::string order = R"("$type":"Game.GameFunction.Shop.)";
    game.Settings->Set("Serialize.AntManager", R"({"SerialId":1})");
    game.Settings->Set(
        "Serialize.CabinetManager",
        R"({"Cabinets":{"0":{"Ants":[{"Info":{"TypeId":2,"QueenNumber":1,"SerialId":30},"BreedingBoxTypeId":1}],)"
        R"("info":{}},"1":{"Ants":[],"info":{"Index":1}},"2":{"Ants":[],"info":{"Index":2}}},"SerialId":2})");
    game.Settings->Set(
        "Serialize.InventoryManager",
        R"({"AntMap":{"1":[{"TypeId":1,"QueenNumber":1,"SerialId":45},{"TypeId":1,"QueenNumber":1}]},)"
        R"("BreedingBoxMap":{"1":5},"Items":[]})");
    game.Settings->Set(
        "Serialize.ShopManager",
        R"({"shop":{)" + order + R"(SimpleShop, Game.Runtime","OtherOrders":[{)" + order +
            R"(AntOrder, Game.Runtime","SerialId":60,"Price":100,"Info":{"TypeId":3,"QueenNumber":1,)"
            R"("SerialId":50,"Time":1}}],"MyOrders":[{)" +
            order +
            R"(BreedingBoxOrder, Game.Runtime","SerialId":61,"OwnerIsPlayer":true,"Price":300,)"
            R"("BreedingBoxTypeId":1,"Number":1}],"serialId":3}})");
    ASSERT_TRUE(game.Settings->Save());
    game.Restart();
}

TEST(SerialNumbers, ALoadedGameNumbersAboveEverythingItHolds) {
    TestSupport::GameHarness game(3);
    PutOldSave(game);
    game.EnterGame();
    game.Frame();

    auto* ants = game.Function<Ant::AntManager>();
    EXPECT_EQ(ants->GenRandomAntInfo().SerialId, 51); // above the market's colony 50

    // The unnumbered colony gets the cabinets' next number, above every one held at the load
    // (51 went to a colony that was never kept); a numbered one keeps its own.
    game.Fire(Game::Event::PlaceAntEventArgs::Creat(Ant::AntInfo{.TypeId = 1, .QueenNumber = 1}, 1, 1));
    game.Fire(Game::Event::PlaceAntEventArgs::Creat(
        Ant::AntInfo{.TypeId = 1, .QueenNumber = 1, .SerialId = 45}, 0, 1));
    game.Frame();
    auto* cabinets = game.Function<Cabinet::CabinetManager>();
    ASSERT_EQ(cabinets->Cabinets().Find(1)->Ants.size(), 1u);
    EXPECT_EQ(cabinets->Cabinets().Find(1)->Ants[0].Info.SerialId, 51);
    ASSERT_EQ(cabinets->Cabinets().Find(0)->Ants.size(), 2u);
    EXPECT_EQ(cabinets->Cabinets().Find(0)->Ants[1].Info.SerialId, 45);

    // The market's next order is numbered above its restored ones.
    game.Fire(Game::Event::ListingBreedingBoxEventArgs::Creat(1, 10));
    game.Frame();
    auto* shop = game.Function<Shop::ShopManager>()->shop();
    ASSERT_EQ(shop->MyOrders.size(), 2u);
    EXPECT_EQ(shop->MyOrders[1]->SerialId, 62);
}

// A new game numbers as its counters do: the first random colony 1, the starting colony placed
// in a cabinet 2, however many colonies the market and the warehouse hold.
TEST(SerialNumbers, ANewGameNumbersColoniesByItsTwoCounters) {
    TestSupport::GameHarness game(3);
    game.EnterGame();
    game.Frame();
    EXPECT_EQ(game.Function<Ant::AntManager>()->GenRandomAntInfo().SerialId, 1);
    EXPECT_EQ(game.Function<Ant::AntManager>()->GenRandomAntInfo().SerialId, 2);
    game.Fire(Game::Event::PlaceAntEventArgs::Creat(Ant::AntInfo{.TypeId = 1, .QueenNumber = 1}, 1, 1));
    game.Frame();
    auto* cabinets = game.Function<Cabinet::CabinetManager>();
    ASSERT_EQ(cabinets->Cabinets().Find(1)->Ants.size(), 1u);
    EXPECT_EQ(cabinets->Cabinets().Find(1)->Ants[0].Info.SerialId, 2);

    // A colony entering a cabinet that holds its number gets one no colony holds.
    auto* inventory = game.Function<Inventory::InventoryManager>();
    inventory->AddAnt(Ant::AntInfo{.TypeId = 3, .QueenNumber = 1, .SerialId = 2});
    inventory->AddAnt(Ant::AntInfo{.TypeId = 4, .QueenNumber = 1, .SerialId = 9});
    game.Fire(Game::Event::PlaceAntEventArgs::Creat(
        Ant::AntInfo{.TypeId = 3, .QueenNumber = 1, .SerialId = 2}, 1, 1));
    game.Frame();
    ASSERT_EQ(cabinets->Cabinets().Find(1)->Ants.size(), 2u);
    EXPECT_EQ(cabinets->Cabinets().Find(1)->Ants[1].Info.SerialId, 10); // above the 9 in the warehouse
    // Into another cabinet, the same number is kept.
    inventory->AddAnt(Ant::AntInfo{.TypeId = 5, .QueenNumber = 1, .SerialId = 2});
    game.Fire(Game::Event::PlaceAntEventArgs::Creat(
        Ant::AntInfo{.TypeId = 5, .QueenNumber = 1, .SerialId = 2}, 0, 1));
    game.Frame();
    ASSERT_EQ(cabinets->Cabinets().Find(0)->Ants.size(), 1u);
    EXPECT_EQ(cabinets->Cabinets().Find(0)->Ants[0].Info.SerialId, 2);
}

struct Serials {
    std::vector<int> colonies, orders;
    std::vector<std::vector<int>> cabinets; // the colonies of each cabinet
};

void AddColony(Serials& s, const json& info) {
    const int serial = info.value("SerialId", 0);
    if (serial != 0) s.colonies.push_back(serial);
}

void AddOrders(Serials& s, const json& list) {
    for (const auto& order : list) {
        s.orders.push_back(order.value("SerialId", 0));
        if (order.contains("Info")) AddColony(s, order["Info"]);
    }
}

// Every colony and order serial number in the saved texts: colonies in the cabinets, the
// warehouse and the market's colony orders; the orders of both market lists.
Serials SavedSerials(const TestSupport::GameHarness& game) {
    Serials s;
    const json cabinets = json::parse(game.OnDisk("CabinetManager").value());
    for (const auto& [key, cabinet] : cabinets["Cabinets"].items()) {
        s.cabinets.emplace_back();
        for (const auto& ant : cabinet["Ants"]) {
            AddColony(s, ant["Info"]);
            s.cabinets.back().push_back(ant["Info"].value("SerialId", 0));
        }
    }
    const json warehouse = json::parse(game.OnDisk("InventoryManager").value());
    for (const auto& [key, list] : warehouse["AntMap"].items()) {
        for (const auto& info : list)
            AddColony(s, info);
    }
    const json market = json::parse(game.OnDisk("ShopManager").value());
    AddOrders(s, market["shop"]["OtherOrders"]);
    AddOrders(s, market["shop"]["MyOrders"]);
    return s;
}

bool Distinct(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return std::adjacent_find(values.begin(), values.end()) == values.end();
}

// One week of a player who trades: buys the cheapest colony and a box lot they can pay for,
// lists a colony and a lot of boxes, places a colony, plays a collection trip, passes the week.
void PlayWeek(TestSupport::GameHarness& game, int week) {
    auto* shop = game.Function<Shop::ShopManager>()->shop();
    auto* inventory = game.Function<Inventory::InventoryManager>();
    const auto money = [&] { return game.Function<Avatar::AvatarManager>()->Money(); };
    for (const auto& order : shop->GetAllOtherAntOrders()) {
        if (order->Price > money()) continue;
        game.Fire(Game::Event::BuyAntOrderEventArgs::Creat(order));
        break;
    }
    for (const auto& order : shop->GetAllOtherBreedingBoxOrders()) {
        if (order->Price > money()) continue;
        game.Fire(Game::Event::BuyBreedingBoxOrderEventArgs::Creat(order));
        break;
    }
    game.Frame();

    std::vector<Ant::AntInfo> held;
    for (const auto& entry : inventory->AntMap())
        held.insert(held.end(), entry.second.begin(), entry.second.end());
    const auto& boxes = inventory->BreedingBoxMap();
    if (!held.empty() && boxes.Count() > 0)
        game.Fire(Game::Event::PlaceAntEventArgs::Creat(held.front(), week % 3, boxes.begin()->first));
    if (held.size() > 1) game.Fire(Game::Event::ListingAntEventArgs::Creat(held.back()));
    if (week % 2 == 0) game.Fire(Game::Event::ListingBreedingBoxEventArgs::Creat(1, 10));
    game.Frame();

    auto* collect = game.Function<Collect::CollectManager>();
    if (collect->TakeTrip()) {
        collect->game()->StartGame(4);
        for (int x = 0; x < 6 && !collect->game()->IsGameFinish; ++x) {
            for (int y = 0; y < 6 && !collect->game()->IsGameFinish; ++y) {
                collect->game()->ClickBlock({x, y});
                game.Frame();
            }
        }
        game.Frames(2);
        collect->game()->ClearGame();
    }

    game.Fire(Game::Event::TimePassedEventArgs::Creat(7));
    game.Frames(6);
}

TEST(SerialNumbers, APlayedSavedLoadedGameKeepsEveryNumberDistinct) {
    TestSupport::GameHarness game(11);
    game.EnterGame();
    game.Frame();
    for (int week = 0; week < 5; ++week)
        PlayWeek(game, week);
    game.Save();
    const Serials first = SavedSerials(game);

    game.Restart();
    game.EnterGame();
    game.Frame();
    for (int week = 5; week < 10; ++week)
        PlayWeek(game, week);
    game.Save();
    const Serials second = SavedSerials(game);

    for (const Serials* s : {&first, &second}) {
        EXPECT_GT(s->colonies.size(), 10u);
        EXPECT_GT(s->orders.size(), 5u);
        for (const auto& cabinet : s->cabinets)
            EXPECT_TRUE(Distinct(cabinet)) << testing::PrintToString(cabinet);
        EXPECT_TRUE(Distinct(s->orders)) << testing::PrintToString(s->orders);
    }
    // Colonies from before the load are still there beside the new ones, and every new colony is
    // numbered above all those held at the load.
    std::set<int> before(first.colonies.begin(), first.colonies.end());
    const int highest = *before.rbegin();
    EXPECT_TRUE(std::any_of(second.colonies.begin(), second.colonies.end(),
                            [&](int serial) { return before.count(serial) > 0; }));
    for (int serial : second.colonies)
        EXPECT_TRUE(before.count(serial) > 0 || serial > highest)
            << serial << " after a load holding " << highest;
}

} // namespace
