// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Game/GameFunction/Ant/Ant.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/Support/ColonyWorld.h"

namespace ColonyTest {
namespace {

using Ant::AntInfo;

// Checks how a colony is read, priced, created and aged. The first two tests build their values
// directly, while the AntManagerTest cases enter a game first, because the species rows and the
// number counter belong to its manager. Aging runs through the colony object and leaves its result
// in two places: the changed record and a one-line message for the player.
TEST(AntCompareTest, ArrowsShowTheDirection) {
    EXPECT_EQ(Ant::Ant::CompareToString(3, 3), "=");
    // The old count comes first and the new one second: from 2 to 3 is a rise.
    EXPECT_EQ(Ant::Ant::CompareToString(2, 3), "↑");
    EXPECT_EQ(Ant::Ant::CompareToString(3, -2), "↓");
}

TEST(AntTest, ReadOnlyValuesFollowTheRecord) {
    Ant::Ant ant =
        Ant::Ant::Creat(AntInfo{.TypeId = 4, .QueenNumber = 2, .WorkerNumber = 30, .SerialId = 9}, 3);
    EXPECT_EQ(ant.SerialId(), 9);
    EXPECT_EQ(ant.AntTypeId(), 4);
    EXPECT_EQ(ant.Number(), 32);
    EXPECT_EQ(ant.CabinetIndex, 0);
    EXPECT_EQ(ant.BreedingBoxTypeId, 3);
    // Queens and workers made 32 above. With the queens at the int maximum the 30 workers would
    // overflow the sum, so it stops at the bound.
    ant.Info.QueenNumber = std::numeric_limits<int>::max();
    EXPECT_EQ(ant.Number(), std::numeric_limits<int>::max());
}

class AntManagerTest : public ColonyWorld {
  protected:
    void SetUp() override {
        ColonyWorld::SetUp();
        EnterGame();
    }
};

TEST_F(AntManagerTest, CatalogueRows) {
    auto& ants = Get<Ant::AntManager>();
    // A failure here has to end the test: the loop indexes names by row, and a seventh row would
    // read past the array.
    ASSERT_EQ(ants.AntRaceInfoMap.Count(), 6u);
    const char* names[] = {"铺道蚁", "日本弓背蚁", "大头蚁", "小家蚁", "举腹蚁", "玉米毛蚁"};
    int key = 0;
    for (const auto& entry : ants.AntRaceInfoMap) {
        EXPECT_EQ(entry.first, key);
        EXPECT_EQ(entry.second.RaceTypeId, key);
        EXPECT_EQ(entry.second.Name, names[key]);
        ++key;
    }
    EXPECT_EQ(ants.GetRaceInfo(6), nullptr);
    EXPECT_EQ(ants.GetRaceInfo(-1), nullptr);
    EXPECT_EQ(ants.GetRaceInfo(3)->WorkerTime, 60);
}

TEST_F(AntManagerTest, PriceCountsQueensAndWorkersOnly) {
    auto& ants = Get<Ant::AntManager>();
    EXPECT_EQ(ants.GetPrice(AntInfo{.TypeId = 1, .QueenNumber = 1}), 500);
    // One queen at 200 plus ten workers at 1 each gives 210.
    EXPECT_EQ(ants.GetPrice(AntInfo{.TypeId = 0, .QueenNumber = 1, .WorkerNumber = 10}), 210);
    EXPECT_EQ(ants.GetPrice(AntInfo{.TypeId = 2, .QueenNumber = 1, .EggNumber = 50, .LarvaNumber = 9}), 100);
    // Beyond the int32 range the price sticks at its bound instead of wrapping to a bargain.
    EXPECT_EQ(ants.GetPrice(AntInfo{.TypeId = 1, .QueenNumber = 5000000}), std::numeric_limits<int>::max());
    // The queens make 2,147,483,500 and the workers 2,000,000,000, each within int32. Only their
    // sum passes the bound, so the addition needs the limit too.
    EXPECT_EQ(ants.GetPrice(AntInfo{.TypeId = 1, .QueenNumber = 4294967, .WorkerNumber = 1000000000}),
              std::numeric_limits<int>::max());
    EXPECT_EQ(ants.GetPrice(AntInfo{.TypeId = 0, .QueenNumber = -20000000}), std::numeric_limits<int>::min());
}

TEST_F(AntManagerTest, UnknownSpeciesCostsNothingAndSaysSo) {
    Engine::Log::Capture log;
    EXPECT_EQ(Get<Ant::AntManager>().GetPrice(AntInfo{.TypeId = 17, .QueenNumber = 3, .SerialId = 4}), 0);
    EXPECT_TRUE(log.HasError("17"));
}

TEST_F(AntManagerTest, RandomColoniesAreNumberedOneDayOldQueens) {
    // The fixed seed makes the 300 draws repeatable, so the check that all six species turned up
    // gives the same answer in each run.
    Engine::Random::Shared().Seed(7);
    auto& ants = Get<Ant::AntManager>();
    std::set<int> species;
    for (int i = 1; i <= 300; ++i) {
        const AntInfo info = ants.GenRandomAntInfo();
        EXPECT_GE(info.TypeId, 0);
        EXPECT_LT(info.TypeId, 6);
        species.insert(info.TypeId);
        EXPECT_EQ(info.SerialId, i); // the species counter of a new game, from 1
        EXPECT_EQ(info.QueenNumber, 1);
        EXPECT_EQ(info.Time, 1);
        EXPECT_EQ(info.WorkerNumber + info.EggNumber + info.LarvaNumber + info.CocoonNumber, 0);
    }
    EXPECT_EQ(species.size(), 6u);
    // The counter holds the last number given out, not the next one.
    EXPECT_EQ(ants.Data->SerialId(), 300);
}

TEST_F(AntManagerTest, AgingWritesTheChangeLine) {
    struct Case {
        AntInfo info;
        int cabinet;
        int box;
        const char* line;
    } cases[] = {
        {AntInfo{.TypeId = 1, .QueenNumber = 1}, 1, 1, "柜1的日本弓背蚁卵↑,幼=,茧=,工="},
        // Eggs fall and hatch, larvae stay (7 of 7 become pupae, 7 eggs hatch), pupae fall.
        {AntInfo{.TypeId = 2, .WorkerNumber = 0, .EggNumber = 5, .LarvaNumber = 7, .CocoonNumber = 20}, 2, 1,
         "柜2的大头蚁卵↓,幼=,茧↓,工↑"},
        // Nothing at all: four times "=".
        {AntInfo{.TypeId = 5}, 0, 7, "柜0的玉米毛蚁卵=,幼=,茧=,工="},
    };
    for (const Case& c : cases) {
        Ant::Ant ant = Ant::Ant::Creat(c.info, c.box);
        // Creat leaves the cabinet at 0 and the message names the cabinet, so it is set before the
        // week passes.
        ant.CabinetIndex = c.cabinet;
        ant.TimePassed(7);
        EXPECT_EQ(ant.TimePassedMessage, c.line);
        EXPECT_EQ(ant.Info.Time, c.info.Time + 7);
    }
}

TEST_F(AntManagerTest, ColonyOutsideTheCataloguesDoesNotAge) {
    const AntInfo strays[] = {AntInfo{.TypeId = 9, .QueenNumber = 1, .SerialId = 31},
                              AntInfo{.TypeId = 1, .QueenNumber = 1, .SerialId = 32}};
    const int boxes[] = {1, 12};
    const char* named[] = {"9", "12"};
    for (int i = 0; i < 2; ++i) {
        // A new capture per colony keeps the first one's error from satisfying the second one's
        // checks.
        Engine::Log::Capture log;
        Ant::Ant ant = Ant::Ant::Creat(strays[i], boxes[i]);
        // The planted text shows that a week without aging still clears the previous message.
        ant.TimePassedMessage = "stale";
        ant.TimePassed(7);
        EXPECT_EQ(ant.Info, strays[i]);
        EXPECT_EQ(ant.TimePassedMessage, "");
        EXPECT_TRUE(log.HasError(named[i]));
        EXPECT_TRUE(log.HasError(std::to_string(strays[i].SerialId)));
    }
}

} // namespace
} // namespace ColonyTest
