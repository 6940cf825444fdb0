// SPDX-License-Identifier: GPL-3.0-or-later
// The game-function lifecycle on a real save store: fresh start or load per function, saving,
// clearing, the exact-class look-up, and what happens to a saved text that cannot be read.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Game/DataCenter/SerializeDataManager.h"
#include "Game/Event/Ant/AntAddToInventoryEventArgs.h"
#include "Game/Event/Ant/ListingAntEventArgs.h"
#include "Game/Event/Ant/PackAntEventArgs.h"
#include "Game/Event/Ant/PlaceAntEventArgs.h"
#include "Game/Event/Ant/ReplaceAntBoxEventArgs.h"
#include "Game/Event/Ant/StorageAntEventArgs.h"
#include "Game/Event/Avatar/IncreaseMoneyEventArgs.h"
#include "Game/Event/Avatar/ReduceMoneyEventArgs.h"
#include "Game/Event/BreedingBox/BreedingBoxAddToInventoryEventArgs.h"
#include "Game/Event/Inventory/InventoryItemAddEventArgs.h"
#include "Game/Event/Shop/BuyAntOrderEventArgs.h"
#include "Game/Event/Time/TimePassedEventArgs.h"
#include "Game/GameFunction/Food/FoodManager.h"
#include "Game/Support/GameHarness.h"
#include "Game/Support/SpineFakes.h"

namespace {

using Game::GameFunction::Food::FoodManager;
using SpineTest::Counter;
using SpineTest::SpecialCounter;

// Checks how a game function gets its record, gives it back and leaves the event service. Small
// counters stand in for single functions, while the harness supplies the settings on disk, the
// store and the eight real functions. A text travels from the settings into the store's InfoMap
// when a run starts, into a record at Init(), back into InfoMap at Save(), and to disk only when
// the store itself saves. Tests that need an earlier run write its text first and restart.
class GameFunctionTest : public ::testing::Test {
  protected:
    TestSupport::GameHarness game;

    Game::DataCenter::SerializeDataManager& Store() {
        return static_cast<Game::DataCenter::SerializeDataManager&>(*game.DataCenter->DataManager);
    }
    // Puts a text on disk as an earlier run would have saved it, and starts a new run.
    void SavedOnDisk(const std::string& key, const std::string& text) {
        game.Settings->Set(key, text);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(game.Settings->Save());
        game.Restart();
    }
};

TEST_F(GameFunctionTest, WithoutSavedTextTheRecordIsNewAndFirstInitRuns) {
    Counter c;
    EXPECT_EQ(c.Data, nullptr);
    c.Init();
    ASSERT_NE(c.Data, nullptr);
    EXPECT_EQ(c.firstInits, 1);
    EXPECT_EQ(c.Data->Value, 5);
    EXPECT_EQ(c.Data->MaxTime, 3);
}

TEST_F(GameFunctionTest, SavedTextIsLoadedWithoutFirstInitAndAbsentMembersKeepConstructionValues) {
    // MaxTime is missing from this text on purpose: the 3 expected below can then come only from
    // the record's construction.
    SavedOnDisk("Serialize.Counter", R"({"Value":9})");
    Engine::Log::Capture log;
    Counter c;
    c.Init();
    EXPECT_EQ(c.firstInits, 0);
    EXPECT_EQ(c.Data->Value, 9);
    EXPECT_EQ(c.Data->MaxTime, 3);
    EXPECT_TRUE(log.HasInfo("查询Serialize.Counter,info:{\"Value\":9}"));
}

TEST_F(GameFunctionTest, SaveHandsTheTextToTheStoreOnlyWhenThereIsARecord) {
    Counter c;
    Engine::Log::Capture log;
    // Before Init() there is no record, so this call must leave InfoMap empty and not store a
    // blank text.
    c.Save();
    EXPECT_TRUE(Store().InfoMap.empty());
    c.Init();
    // Zero members are left out of the text, which is why only Value appears below. For a member
    // constructed non-zero, a saved 0 therefore does not come back as 0.
    c.Data->MaxTime = 0;
    c.Save();
    EXPECT_EQ(Store().InfoMap.at("Serialize.Counter"), R"({"Value":5})");
    EXPECT_TRUE(log.HasInfo("保存Serialize.Counter,info:{\"Value\":5}"));
    // Nothing reaches the disk before the store saves.
    EXPECT_FALSE(game.OnDisk("Counter").has_value());
    // MaxTime was 0 when saved and comes back with its construction value.
    Counter back;
    // This second counter reads the text from InfoMap, as nothing has been written to disk yet.
    back.Init();
    EXPECT_EQ(back.Data->MaxTime, 3);
}

TEST_F(GameFunctionTest, ClearKeepsTheRecord) {
    Counter c;
    c.Init();
    c.Data->Value = 11;
    c.Clear();
    ASSERT_NE(c.Data, nullptr);
    EXPECT_EQ(c.Data->Value, 11);
}

TEST_F(GameFunctionTest, GetFunctionMatchesTheExactClassOnly) {
    game.Functions->Register(std::make_unique<SpecialCounter>());
    Engine::Log::Capture log;
    // The look-up compares exact classes, so a registered SpecialCounter does not answer a request
    // for Counter. The caller gets null and an error is logged.
    EXPECT_EQ(game.Functions->GetFunction<Counter>(), nullptr);
    EXPECT_TRUE(log.HasError("GameFunctionManager未找到对应组件SpineTest.Counter,返回null"));
    EXPECT_NE(game.Functions->GetFunction<SpecialCounter>(), nullptr);
}

TEST_F(GameFunctionTest, ManagerInitBuildsNewObjectsEachEntry) {
    game.EnterGame();
    FoodManager* first = game.Function<FoodManager>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->Data, nullptr);
    game.LeaveGame();
    EXPECT_EQ(game.Function<FoodManager>(), first); // still there after ClearFunction
    game.EnterGame();
    // The new pointer is not compared with first: the old object is gone by now, and a new one may
    // be given the same address.
    EXPECT_NE(game.Function<FoodManager>(), nullptr);
    EXPECT_NE(game.Function<FoodManager>()->Data, nullptr);
}

// Entering again without leaving destroys the first functions; none of them may stay subscribed
// (a later event would call freed memory), so each event keeps exactly one set of handlers.
TEST_F(GameFunctionTest, DestroyedFunctionsLeaveTheEventService) {
    // TimePassedEventArgs must stay first, because once[0] and before[0] below refer to it by
    // position.
    const int ids[] = {
        Game::Event::TimePassedEventArgs::EventId,
        Game::Event::PlaceAntEventArgs::EventId,
        Game::Event::StorageAntEventArgs::EventId,
        Game::Event::PackAntEventArgs::EventId,
        Game::Event::ReplaceAntBoxEventArgs::EventId,
        Game::Event::AntAddToInventoryEventArgs::EventId,
        Game::Event::ListingAntEventArgs::EventId,
        Game::Event::BreedingBoxAddToInventoryEventArgs::EventId,
        Game::Event::IncreaseMoneyEventArgs::EventId,
        Game::Event::ReduceMoneyEventArgs::EventId,
        Game::Event::BuyAntOrderEventArgs::EventId,
        Game::Event::InventoryItemAddEventArgs::EventId,
    };
    // The harness may have handlers of its own, so counts are compared with this starting point
    // and not with zero.
    std::vector<std::size_t> before;
    for (int id : ids)
        before.push_back(game.Events.HandlerCount(id));
    game.EnterGame();
    game.Frame();
    std::vector<std::size_t> once;
    for (int id : ids)
        once.push_back(game.Events.HandlerCount(id));
    // No LeaveGame() in between: the old functions must unsubscribe as they are destroyed. If they
    // stayed, the week event would have 8 handlers above the starting count and not 4.
    game.EnterGame();
    std::vector<std::size_t> twice;
    for (int id : ids)
        twice.push_back(game.Events.HandlerCount(id));
    EXPECT_EQ(twice, once);
    EXPECT_EQ(once[0], before[0] + 4); // the market, the trips, the cabinets and the calendar

    // Real deliveries follow the counting, so that a handler left behind by a destroyed function
    // would actually be called. Several frames are run because the cabinets age one per frame.
    game.Fire(Game::Event::TimePassedEventArgs::Creat(7));
    game.Fire(Game::Event::IncreaseMoneyEventArgs::Creat(5));
    game.Fire(Game::Event::AntAddToInventoryEventArgs::Creat(Game::GameFunction::Ant::AntInfo{.TypeId = 2}));
    game.Frames(6);

    // Leaving then takes every handler away.
    game.Functions->Init();
    game.Functions->ClearFunction();
    std::vector<std::size_t> left;
    for (int id : ids)
        left.push_back(game.Events.HandlerCount(id));
    EXPECT_EQ(left, before);
}

TEST_F(GameFunctionTest, SavingTwiceWritesTheSameTextsAndTellsThePlayerTwice) {
    game.EnterGame();
    game.Save();
    // Both saves happen before the frame that delivers notices, so two equal notices wait in the
    // queue and neither may swallow the other.
    game.Save();
    game.Frame();
    ASSERT_EQ(game.Notices.size(), 2u);
    for (const auto& n : game.Notices) {
        EXPECT_EQ(n.Title, "保存成功");
        EXPECT_EQ(n.Content, "数据已成功保存");
    }
    // A record with nothing to write still gets a text, so the next run loads it and does not
    // start it fresh.
    EXPECT_EQ(game.OnDisk("FoodManager"), "{}");
}

// One broken save. The name becomes part of the test's name, so it must be unique and may hold
// only letters, digits and underscores.
struct Unreadable {
    const char* name;
    const char* text;
};

// Joins the fixture's harness and helpers with GetParam(), which TEST_P needs.
class UnreadableEntry : public GameFunctionTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableEntry, StartsFreshKeepsTheTextAndTellsThePlayer) {
    const std::string bad = GetParam().text;
    SavedOnDisk("Serialize.Counter", bad);
    Engine::Log::Capture log;
    Counter c;
    c.Init();
    EXPECT_EQ(c.firstInits, 1);
    EXPECT_EQ(c.Data->Value, 5);
    EXPECT_TRUE(log.HasError("Serialize.Counter"));
    game.Frame();
    ASSERT_EQ(game.Notices.size(), 1u);
    EXPECT_EQ(game.Notices[0].Title, "读档失败");

    // The fresh record is saved; the unreadable text stays on disk under a key the game never
    // reads, also through later runs and saves.
    c.Save();
    ASSERT_TRUE(game.DataCenter->Save());
    // The replacement text is complete, with both members at their fresh values, and takes the
    // place of the bad one under the normal key.
    EXPECT_EQ(game.OnDisk("Counter"), R"({"Value":5,"MaxTime":3})");
    game.Restart();
    EXPECT_EQ(game.Settings->Get("Unreadable.Counter"), bad);
    // A later save by the store writes its own entries and must not drop settings it does not
    // hold, such as the text set aside.
    game.DataCenter->Save();
    game.Restart();
    EXPECT_EQ(game.Settings->Get("Unreadable.Counter"), bad);
    // The text set aside is not taken into InfoMap, so it cannot be mistaken for a record.
    EXPECT_EQ(Store().InfoMap.count("Unreadable.Counter"), 0u);
}

// Some of these are valid JSON that still must not load: a string is not converted to a number, an
// array is not a record, and a root $type may not name another class. -2147483649 is one below the
// smallest 32-bit int. In the last text, byte c3 opens a two-byte UTF-8 character but 28 cannot
// continue it.
INSTANTIATE_TEST_SUITE_P(
    BadSave, UnreadableEntry,
    ::testing::Values(Unreadable{"NotJson", "not json"}, Unreadable{"Truncated", R"({"Value":)"},
                      Unreadable{"WrongType", R"({"Value":"9"})"},
                      Unreadable{"BeyondInt32", R"({"Value":1e20})"},
                      Unreadable{"Negative", R"({"Value":-2147483649})"}, Unreadable{"Array", "[]"},
                      Unreadable{"TypeOnRoot",
                                 R"({"$type":"Game.GameFunction.Shop.SimpleShop, Game.Runtime"})"},
                      Unreadable{"InvalidUtf8", "{\"Value\":\"\xc3\x28\"}"}),
    [](const ::testing::TestParamInfo<Unreadable>& info) { return std::string(info.param.name); });

TEST_F(GameFunctionTest, ASecondDifferentUnreadableTextDoesNotOverwriteTheFirst) {
    SavedOnDisk("Serialize.Counter", "first bad");
    Counter a;
    a.Init();
    // Neither the counter nor the store was saved before this, so setting the first text aside is
    // the work of Init() alone.
    game.Settings->Set("Serialize.Counter", "second bad");
    ASSERT_TRUE(game.Settings->Save());
    game.Restart();
    Counter b;
    b.Init();
    // The bad text is still in the store, so this Init() meets it again. It must recognise the
    // copy under .2 and not open .3.
    b.Init(); // the same text again is not kept twice
    EXPECT_EQ(game.Settings->Get("Unreadable.Counter"), "first bad");
    EXPECT_EQ(game.Settings->Get("Unreadable.Counter.2"), "second bad");
    EXPECT_FALSE(game.Settings->Has("Unreadable.Counter.3"));
}

} // namespace
