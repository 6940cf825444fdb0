// SPDX-License-Identifier: GPL-3.0-or-later
// The growth chart's numbers: the projection of a colony's next weeks against the weeks the game
// then really runs, the larger box it is compared with, and the recorded history kept beside the
// save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Storage/SettingStore.h"
#include "Game/Event/Ant/StorageAntEventArgs.h"
#include "Game/Event/Time/TimePassedEventArgs.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/Ant/ColonyOutlook.h"
#include "Game/GameFunction/BreedingBox/BreedingBoxManager.h"
#include "Game/GameFunction/Cabinet/CabinetManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"
#include "Game/Support/GameTest.h"

namespace {

using Game::GameFunction::Ant::AntInfo;
using Game::GameFunction::Ant::AntManager;
using Game::GameFunction::Ant::ColonyOutlook;
using Game::GameFunction::Ant::ColonyWeek;
using Game::GameFunction::BreedingBox::BreedingBoxManager;
using Game::GameFunction::Cabinet::CabinetManager;
using Game::GameFunction::Cabinet::ColonyHistory;
using Game::GameFunction::Inventory::InventoryManager;

class ColonyOutlookTest : public TestSupport::GameTest {
  protected:
    void SetUp() override {
        EnterGame();
        Frame();
    }
    CabinetManager& Cabinets() { return Get<CabinetManager>(); }
    InventoryManager& Warehouse() { return Get<InventoryManager>(); }
    const Game::GameFunction::Ant::Ant& Placed(int cabinet, std::size_t i) {
        return Cabinets().Cabinets().Find(cabinet)->Ants[i];
    }
    void PassWeek() {
        game.Fire(Game::Event::TimePassedEventArgs::Creat(7));
        Frames(5);
    }
    void HoldBoxes(std::initializer_list<std::pair<int, int>> boxes) {
        Engine::Core::Dictionary<std::int32_t, std::int32_t> map;
        for (auto [type, count] : boxes)
            map[type] = count;
        Warehouse().SetBreedingBoxMap(map);
    }
};

// The chart promises what the calendar then does: twelve weeks projected on a copy equal, week by
// week, the twelve weeks the cabinets run, for young and grown colonies, roomy and crowded boxes,
// and the negative counts the model can reach.
TEST_F(ColonyOutlookTest, TheProjectionIsTheWeeksTheGameThenRuns) {
    struct Case {
        const char* what;
        AntInfo colony;
        int box;
    };
    const Case cases[] = {
        {"the starting colony in a small box", {.TypeId = 1, .QueenNumber = 1}, 1},
        {"a grown colony near its box's room",
         {.TypeId = 0,
          .QueenNumber = 1,
          .WorkerNumber = 22,
          .EggNumber = 5,
          .LarvaNumber = 4,
          .CocoonNumber = 3,
          .Time = 70},
         0},
        {"an overcrowded colony", {.TypeId = 2, .QueenNumber = 2, .WorkerNumber = 40, .EggNumber = 9}, 1},
        {"a species whose counts go negative", {.TypeId = 3, .QueenNumber = 1}, 0},
        {"several queens in an ecological box", {.TypeId = 5, .QueenNumber = 3, .WorkerNumber = 300}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cabinets().Cabinets().Find(2)->Ants.clear();
        Cabinets().Cabinets().Find(2)->PlaceAnt(c.colony, c.box);
        const AntInfo before = Placed(2, 0).Info;
        const std::vector<AntInfo> projected = ColonyOutlook::Project(AntManager::Instance(), before, c.box);
        ASSERT_EQ(projected.size(), 12u);
        EXPECT_EQ(Placed(2, 0).Info, before) << "projecting changes nothing of the game";
        for (std::size_t week = 0; week < projected.size(); ++week) {
            PassWeek();
            EXPECT_EQ(Placed(2, 0).Info, projected[week]) << "week " << week + 1;
        }
    }
}

TEST_F(ColonyOutlookTest, AnUnknownSpeciesOrBoxProjectsNothing) {
    Engine::Log::Capture log;
    EXPECT_TRUE(ColonyOutlook::Project(AntManager::Instance(), {.TypeId = 9, .QueenNumber = 1}, 1).empty());
    EXPECT_TRUE(ColonyOutlook::Project(AntManager::Instance(), {.TypeId = 1, .QueenNumber = 1}, 8).empty());
    EXPECT_TRUE(log.HasError("不会成长"));
}

// The larger box is the one with the least room among the held boxes larger than the colony's own
// that it fits in; boxes of equal room go by the warehouse's order.
TEST_F(ColonyOutlookTest, TheLargerBoxIsTheSmallestHeldBoxAboveTheOwnThatFits) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> held; // box type, count
        AntInfo colony;
        int own;
        std::optional<int> larger;
    };
    const AntInfo young{.TypeId = 1, .QueenNumber = 1};
    const Case cases[] = {
        {"the next size up", {{1, 9}, {5, 1}, {3, 2}}, young, 1, 3},
        {"equal room: the warehouse's order", {{4, 1}, {3, 1}}, young, 0, 4},
        {"a box of the same room is not larger", {{2, 4}}, young, 1, std::nullopt},
        {"the colony must fit", {{3, 1}, {6, 1}}, {.TypeId = 1, .QueenNumber = 1, .WorkerNumber = 200}, 1, 6},
        {"nothing larger held", {{0, 3}, {1, 2}}, young, 3, std::nullopt},
        {"the largest box has nothing above it", {{7, 1}, {6, 1}}, young, 7, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Core::Dictionary<std::int32_t, std::int32_t> map;
        for (auto [type, count] : c.held)
            map[type] = count;
        Warehouse().SetBreedingBoxMap(map);
        EXPECT_EQ(ColonyOutlook::LargerBox(Get<AntManager>(), Get<BreedingBoxManager>(), Warehouse(),
                                           c.colony, c.own),
                  c.larger);
    }
}

TEST_F(ColonyOutlookTest, TheOutlookCarriesBothBoxesWithTheirRoom) {
    HoldBoxes({{1, 9}, {3, 1}});
    const AntInfo colony{.TypeId = 1, .QueenNumber = 1, .WorkerNumber = 10, .Time = 21};
    const auto data = ColonyOutlook::Make(Get<AntManager>(), Get<BreedingBoxManager>(), &Warehouse(), colony,
                                          1, {{7, 0, 7, 0, 0}});
    EXPECT_EQ(data.Now, ColonyWeek::Of(colony));
    EXPECT_EQ(data.Past.size(), 1u);
    EXPECT_EQ(data.Current.BoxTypeId, 1);
    EXPECT_EQ(data.Current.Capacity, 20);
    EXPECT_EQ(data.Current.Weeks.size(), 12u);
    ASSERT_TRUE(data.Larger);
    EXPECT_EQ(data.Larger->BoxTypeId, 3);
    EXPECT_EQ(data.Larger->Capacity, 200);
    EXPECT_NE(data.Larger->Weeks, data.Current.Weeks) << "more room, another future";
    HoldBoxes({{1, 9}});
    EXPECT_FALSE(
        ColonyOutlook::Make(Get<AntManager>(), Get<BreedingBoxManager>(), &Warehouse(), colony, 1, {})
            .Larger);
}

// Every week a colony lives in a cabinet is recorded, from the week before the first one passed;
// the history comes back with the save it was saved with, beside the eight texts.
TEST_F(ColonyOutlookTest, TheWeeksLivedAreRecordedAndKeptWithTheSave) {
    Cabinets().Cabinets().Find(0)->PlaceAnt({.TypeId = 1, .QueenNumber = 1, .SerialId = 5}, 1);
    std::vector<ColonyWeek> lived{ColonyWeek::Of(Placed(0, 0).Info)};
    for (int week = 0; week < 3; ++week) {
        PassWeek();
        lived.push_back(ColonyWeek::Of(Placed(0, 0).Info));
    }
    const AntInfo now = Placed(0, 0).Info;
    EXPECT_EQ(Cabinets().History().Before(now), std::vector<ColonyWeek>(lived.begin(), lived.end() - 1));
    game.Save();
    PassWeek(); // not saved: the history of the next run ends where the save does
    game.Restart();
    EnterGame();
    Frame();
    EXPECT_EQ(Placed(0, 0).Info, now);
    EXPECT_EQ(Get<CabinetManager>().History().Before(now),
              std::vector<ColonyWeek>(lived.begin(), lived.end() - 1));
    int saved = 0;
    for (const std::string& key : game.Settings->Keys())
        saved += key.rfind("Serialize.", 0) == 0;
    EXPECT_EQ(saved, 8) << "the history is no ninth save text";
    EXPECT_TRUE(game.Settings->Get(ColonyHistory::StoreKey));
}

TEST_F(ColonyOutlookTest, AColonyNoLongerHeldLeavesTheHistoryAtTheNextSave) {
    Cabinets().Cabinets().Find(0)->PlaceAnt({.TypeId = 1, .QueenNumber = 1, .SerialId = 5}, 1);
    Cabinets().Cabinets().Find(1)->PlaceAnt({.TypeId = 2, .QueenNumber = 1, .SerialId = 6}, 1);
    PassWeek();
    const AntInfo stored = Placed(1, 0).Info;
    game.Fire(Game::Event::StorageAntEventArgs::Creat(1, 6));
    Frames(2);
    Cabinets().Cabinets().Find(0)->Ants.clear(); // gone without a trace, as a packed colony sold is
    game.Save();
    EXPECT_FALSE(Get<CabinetManager>().History().Before(stored).empty()) << "a stored colony keeps its weeks";
    ColonyHistory reread;
    reread.FromText(*game.Settings->Get(ColonyHistory::StoreKey));
    EXPECT_TRUE(reread.Before({.TypeId = 1, .QueenNumber = 1, .SerialId = 5, .Time = 100}).empty());
    EXPECT_FALSE(reread.Before(stored).empty());
}

// A track belongs to one colony: another species or a younger colony under the same number (the
// numbers once restarted) starts it again; an unreadable text gives an empty history.
TEST(ColonyHistoryTest, ATrackStartsAgainForAnotherColonyAndBadTextIsEmpty) {
    using Game::GameFunction::Ant::Ant;
    ColonyHistory history;
    Ant colony = Ant::Creat({.TypeId = 1, .QueenNumber = 1, .SerialId = 3, .Time = 7}, 1);
    history.Record(colony);
    colony.Info.Time = 14;
    history.Record(colony);
    history.Record(colony); // the same week twice is one week
    EXPECT_EQ(history.Before({.TypeId = 1, .SerialId = 3, .Time = 21}).size(), 2u);
    EXPECT_TRUE(history.Before({.TypeId = 2, .SerialId = 3, .Time = 21}).empty()) << "another species";
    Ant younger = Ant::Creat({.TypeId = 1, .QueenNumber = 1, .SerialId = 3, .Time = 1}, 1);
    history.Record(younger);
    EXPECT_EQ(history.Before({.TypeId = 1, .SerialId = 3, .Time = 21}).size(), 1u);
    for (int week = 0; week < 200; ++week) {
        younger.Info.Time += 7;
        history.Record(younger);
    }
    EXPECT_EQ(history.Before({.TypeId = 1, .SerialId = 3, .Time = 100000}).size(), ColonyHistory::MaxWeeks);
    EXPECT_TRUE(ColonyHistory().FromText(history.ToText()));
    Engine::Log::Capture log;
    for (const char* bad : {"", "[]", "{\"Colonies\":{\"x\":1}}", "{\"Colonies\":[]}"}) {
        ColonyHistory h = history;
        EXPECT_FALSE(h.FromText(bad)) << bad;
        EXPECT_TRUE(h.Before({.TypeId = 1, .SerialId = 3, .Time = 100000}).empty()) << bad;
    }
    EXPECT_TRUE(log.HasError("蚁群历史"));
}

} // namespace
