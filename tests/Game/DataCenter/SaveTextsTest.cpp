// SPDX-License-Identifier: GPL-3.0-or-later
// The saved texts of whole games through the real game functions: a new game's entries, a
// played game's round trip through the disk, and a seeded game reproduced to the byte.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "Common/Utils/Runtime/Extension/Json/JsonHelper.h"
#include "Engine/Core/Log.h"
#include "Game/Event/Ant/PlaceAntEventArgs.h"
#include "Game/Event/Time/TimePassedEventArgs.h"
#include "Game/GameFunction/Shop/ShopManager.h"
#include "Game/GameFunction/Shop/ShopManagerData.h"
#include "Game/Support/GameHarness.h"

namespace {

const char* const kNames[] = {"ShopManager",    "InventoryManager",   "FoodManager",   "CollectManager",
                              "CabinetManager", "BreedingBoxManager", "AvatarManager", "AntManager"};

std::map<std::string, std::string> SavedTexts(const TestSupport::GameHarness& game) {
    std::map<std::string, std::string> texts;
    for (const char* name : kNames) {
        if (auto text = game.OnDisk(name)) texts[name] = *text;
    }
    return texts;
}

// Plays a few weeks with the starting colony placed in cabinet 1: the market, the warehouse, the
// cabinets and the calendar all move.
void PlayWeeks(TestSupport::GameHarness& game, int weeks) {
    Game::GameFunction::Ant::AntInfo start;
    start.TypeId = 1;
    start.QueenNumber = 1;
    game.Fire(Game::Event::PlaceAntEventArgs::Creat(start, 1, 1));
    game.Frame();
    for (int w = 0; w < weeks; ++w) {
        game.Fire(Game::Event::TimePassedEventArgs::Creat(7));
        game.Frames(6);
    }
}

// The market's timer is written but not read back (with whole weeks it is always 0); everything
// else, the serial counters included, must survive the trip unchanged.
std::string WithoutTimer(const std::string& text) {
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(text);
    if (j.contains("shop")) j["shop"].erase("timer");
    return j.dump();
}

TEST(SaveTexts, NewGame) {
    TestSupport::GameHarness game(7);
    game.EnterGame();
    game.Frame();
    game.Save();
    auto texts = SavedTexts(game);
    EXPECT_EQ(texts["AvatarManager"], R"({"Money":5000})");
    EXPECT_EQ(texts["FoodManager"], "{}");
    EXPECT_EQ(texts["BreedingBoxManager"], "{}");
    EXPECT_EQ(texts["CollectManager"], R"({"CurrentTime":2,"MaxTime":3,"RecoveryTime":7})");
    EXPECT_EQ(texts["AntManager"], "{}");
    // The market (seeded draws): "$type" first on the market and on each order, the read-only
    // members written, the colony record without its zero members.
    EXPECT_EQ(
        texts["ShopManager"],
        R"({"shop":{"$type":"Game.GameFunction.Shop.SimpleShop, Game.Runtime","OtherOrders":[)"
        R"({"$type":"Game.GameFunction.Shop.BreedingBoxOrder, Game.Runtime","SerialId":1,"Price":3000,)"
        R"("BreedingBoxTypeId":1,"Number":10},{"$type":"Game.GameFunction.Shop.AntOrder, Game.Runtime",)"
        R"("SerialId":3,"Price":500,"Info":{"TypeId":1,"QueenNumber":1,"SerialId":2}}],"MyOrders":[],)"
        R"("serialId":4,"cycleTime":7,"completeProbability":0.5}})");
    // The warehouse and the cabinets, once their functions are in the fixed list.
    if (texts.count("InventoryManager")) {
        EXPECT_EQ(texts["InventoryManager"],
                  R"({"AntMap":{"1":[{"TypeId":1,"QueenNumber":1}]},"BreedingBoxMap":{"1":10},"Items":[]})");
    }
    if (texts.count("CabinetManager")) {
        EXPECT_EQ(texts["CabinetManager"],
                  R"({"Cabinets":{"0":{"Ants":[],"info":{}},"1":{"Ants":[],"info":{"Index":1},)"
                  R"("Index":1},"2":{"Ants":[],"info":{"Index":2},"Index":2}},"SerialId":1})");
    }
}

TEST(SaveTexts, PlayedGameSurvivesSaveLoadSave) {
    TestSupport::GameHarness game(11);
    game.EnterGame();
    game.Frame();
    PlayWeeks(game, 5);
    game.Save();
    auto first = SavedTexts(game);
    ASSERT_EQ(first.size(), 8u);
    EXPECT_NE(first["CabinetManager"].find(R"("Ants":[{"Info":{"TypeId":1,)"), std::string::npos)
        << first["CabinetManager"];
    EXPECT_NE(first["AvatarManager"].find(R"("Time":35)"), std::string::npos) << first["AvatarManager"];

    game.Restart();
    game.EnterGame();
    game.Frame();
    game.Save();
    auto second = SavedTexts(game);
    ASSERT_EQ(second.size(), first.size());
    for (const auto& [name, text] : first) {
        EXPECT_EQ(WithoutTimer(second[name]), WithoutTimer(text)) << name;
    }
    // A second round changes nothing at all.
    game.Restart();
    game.EnterGame();
    game.Frame();
    game.Save();
    EXPECT_EQ(SavedTexts(game), second);
}

TEST(SaveTexts, SeededGameIsReproducedToTheByte) {
    auto play = [](std::uint64_t seed) {
        TestSupport::GameHarness game(seed);
        game.EnterGame();
        game.Frame();
        PlayWeeks(game, 8);
        game.Save();
        return SavedTexts(game);
    };
    auto a = play(99);
    EXPECT_EQ(play(99), a);
    EXPECT_NE(play(100), a);
}

// Every cut of a real market text, and every byte of it replaced, reads cleanly or not at all.
TEST(SaveTexts, DamagedMarketTextsNeverCrashTheReader) {
    TestSupport::GameHarness game(5);
    game.EnterGame();
    game.Frame();
    PlayWeeks(game, 3);
    game.Save();
    const std::string text = *game.OnDisk("ShopManager");
    using Game::GameFunction::Shop::ShopManagerData;
    ASSERT_NE(Common::Utils::JsonHelper::ToObject<ShopManagerData>(text), nullptr);
    for (std::size_t cut = 0; cut < text.size(); ++cut) {
        EXPECT_EQ(Common::Utils::JsonHelper::ToObject<ShopManagerData>(text.substr(0, cut)), nullptr) << cut;
    }
    for (std::size_t i = 0; i < text.size(); i += 3) {
        for (char c : {'\0', '"', '9', '-', '{', ']', '\xff'}) {
            std::string damaged = text;
            damaged[i] = c;
            std::string error;
            auto read = Common::Utils::JsonHelper::ToObject<ShopManagerData>(damaged, &error);
            EXPECT_TRUE(read != nullptr || !error.empty());
        }
    }
}

struct BadShop {
    const char* name;
    const char* text;
};

class UnreadableShop : public ::testing::TestWithParam<BadShop> {};

// A "$type" naming a class where it does not belong makes the market entry unreadable: the market
// starts as a new game's, the player is told, and the text is kept.
TEST_P(UnreadableShop, StartsANewMarketAndKeepsTheText) {
    TestSupport::GameHarness game(3);
    game.Settings->Set("Serialize.ShopManager", GetParam().text);
    ASSERT_TRUE(game.Settings->Save());
    game.Restart();
    game.EnterGame();
    game.Frame();
    bool told = false;
    for (const auto& n : game.Notices)
        told = told || n.Title == "读档失败";
    EXPECT_TRUE(told);
    game.Save();
    EXPECT_EQ(game.Settings->Get("Unreadable.ShopManager"), GetParam().text);
    auto text = game.OnDisk("ShopManager");
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(*text, GetParam().text);
    EXPECT_NE(text->find("\"OtherOrders\":[{"), std::string::npos) << *text; // the new game's two orders
}

INSTANTIATE_TEST_SUITE_P(
    BadType, UnreadableShop,
    ::testing::Values(
        BadShop{"OrderAsMarket", R"({"shop":{"$type":"Game.GameFunction.Shop.AntOrder, Game.Runtime"}})"},
        BadShop{"UnknownClass", R"({"shop":{"$type":"System.Diagnostics.Process, System"}})"},
        BadShop{"TypeNotFirst",
                R"({"shop":{"OtherOrders":[],"$type":"Game.GameFunction.Shop.SimpleShop, Game.Runtime"}})"}),
    [](const ::testing::TestParamInfo<BadShop>& info) { return std::string(info.param.name); });

// Replaces the n-th (0-based) occurrence of `what` in text.
std::string ReplaceNth(std::string text, const std::string& what, const std::string& with, int n) {
    std::size_t at = text.find(what);
    for (int i = 0; i < n && at != std::string::npos; ++i)
        at = text.find(what, at + 1);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

// One unreadable element of a list (an order with a missing or foreign "$type", a price beyond
// the numbers, a colony of a cabinet with a count that is not a number) is left out; every other
// element is read, the player's own listings stay on the market, the element is named in the log
// and the notice, and the whole original text is kept aside.
TEST(SaveTexts, AnUnreadableListElementIsLeftOutAndTheRestIsRead) {
    std::string market, cabinets;
    {
        TestSupport::GameHarness played(4);
        played.EnterGame();
        played.Frame();
        PlayWeeks(played, 2);
        played.Save();
        market = *played.OnDisk("ShopManager");
        cabinets = *played.OnDisk("CabinetManager");
    }
    const std::string antOrder = R"("$type":"Game.GameFunction.Shop.AntOrder, Game.Runtime")";
    using Game::GameFunction::Shop::ShopManagerData;
    const auto good = Common::Utils::JsonHelper::ToObject<ShopManagerData>(market);
    ASSERT_TRUE(good);
    ASSERT_GE(good->shop->OtherOrders.size(), 3u);

    struct Case {
        const char* what;
        const char* name;
        std::string text;
        const char* path;
    };
    const Case cases[] = {
        {"order without its type", "ShopManager", ReplaceNth(market, antOrder + ",", "", 0),
         "$.shop.OtherOrders[0]"},
        {"order of a foreign type", "ShopManager",
         ReplaceNth(market, antOrder, R"("$type":"System.Diagnostics.Process, System")", 1),
         "$.shop.OtherOrders[3]"},
        {"price beyond the numbers", "ShopManager",
         ReplaceNth(market, R"("Price":)", R"("Price":1e20,"x":)", 0), "$.shop.OtherOrders[0]"},
        {"colony count as text", "CabinetManager",
         ReplaceNth(cabinets, R"("QueenNumber":1)", R"("QueenNumber":"1")", 0), "$.Cabinets.1.Ants[0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::GameHarness game(4);
        game.Settings->Set("Serialize.ShopManager", market);
        game.Settings->Set("Serialize.CabinetManager", cabinets);
        game.Settings->Set(std::string("Serialize.") + c.name, c.text);
        ASSERT_TRUE(game.Settings->Save());
        game.Restart();
        Engine::Log::Capture log;
        game.EnterGame();
        game.Frame();
        const auto* read = game.Function<Game::GameFunction::Shop::ShopManager>();
        ASSERT_TRUE(read && read->shop());
        const std::size_t lost = std::string(c.name) == "ShopManager" ? 1 : 0;
        EXPECT_EQ(read->shop()->OtherOrders.size(), good->shop->OtherOrders.size() - lost);
        EXPECT_EQ(read->shop()->MyOrders.size(), good->shop->MyOrders.size());
        EXPECT_TRUE(log.HasError(c.path));
        bool told = false;
        for (const auto& n : game.Notices)
            told = told || (n.Title == "读档失败" && n.Content.find(c.path) != std::string::npos &&
                            n.Content.find(c.name) != std::string::npos);
        EXPECT_TRUE(told);
        EXPECT_EQ(game.Settings->Get(std::string("Unreadable.") + c.name), c.text);
    }
}

} // namespace
