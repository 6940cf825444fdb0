// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/Ant/AntGrowthModel.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Game::GameFunction::Ant::AntGrowthModel;
using Game::GameFunction::Ant::AntInfo;
using Game::GameFunction::Ant::AntRaceInfo;

// Catalogue rows as the species table defines them (only the fields the model reads matter).
const AntRaceInfo Race0{0, "铺道蚁", 7, 7, 20, 100, 4, 12, 1, 200, 1};
const AntRaceInfo Race1{1, "日本弓背蚁", 5, 7, 14, 100, 5, 2, 1, 500, 2};
const AntRaceInfo Race3{3, "小家蚁", 5, 5, 7, 60, 1, 3, 3, 100, 1};

struct Week {
    int eggs, larvae, cocoons, workers;
};

TEST(AntGrowthModelTest, StartingColonyInASmallFlatBox) {
    AntInfo info{.TypeId = 1, .QueenNumber = 1};
    const Week expected[] = {{7, 0, 0, 0}, {4, 9, 0, 0}, {5, 5, 9, 0}, {5, 7, 9, 4}};
    for (int week = 0; week < 4; ++week) {
        AntGrowthModel::Apply(info, 7, Race1, 100);
        EXPECT_EQ(info.Time, 7 * (week + 1));
        EXPECT_EQ(info.EggNumber, expected[week].eggs) << "week " << week + 1;
        EXPECT_EQ(info.LarvaNumber, expected[week].larvae) << "week " << week + 1;
        EXPECT_EQ(info.CocoonNumber, expected[week].cocoons) << "week " << week + 1;
        EXPECT_EQ(info.WorkerNumber, expected[week].workers) << "week " << week + 1;
        EXPECT_EQ(info.QueenNumber, 1);
        EXPECT_EQ(info.TypeId, 1);
    }
}

TEST(AntGrowthModelTest, LayingRateFollowsCrowding) {
    struct Case {
        int boxSize, workers;
        int eggsAfter; // one queen, no brood, species 1 (Size 5), one week
        int workersAfter;
    } cases[] = {
        // K = 5: at exactly 1.2 K the colony is overcrowded: no eggs, workers start from W - 1.
        {25, 6, 0, 4},    // (1 - 0.07) * 5 = 4.65
        {25, 5, 0, 4},    // W >= K: rate 0.1, 0.7 eggs truncate to 0; 0.93 * 5 = 4.65
        {100, 20, 0, 18}, // K = 20, W = K: 0.1 * 7 = 0.7 eggs
        {100, 16, 2, 14}, // W >= 0.8 K: 0.3 * 7 = 2.1
        {100, 10, 4, 9},  // W >= 0.5 K: 0.7 * 7 = 4.9
        {100, 9, 7, 8},   // below half: full rate
        {100, 24, 0, 21}, // 1.2 K: overcrowded, 0.93 * 23
        // K = 0 (box smaller than one worker's room): always overcrowded.
        {4, 0, 0, 0}, // (1 - 0.07) * -1 = -0.93 truncates to 0
        {4, 3, 0, 1},
    };
    for (const Case& c : cases) {
        AntInfo info{.TypeId = 1, .QueenNumber = 1, .WorkerNumber = c.workers};
        AntGrowthModel::Apply(info, 7, Race1, c.boxSize);
        EXPECT_EQ(info.EggNumber, c.eggsAfter) << "box " << c.boxSize << " workers " << c.workers;
        EXPECT_EQ(info.WorkerNumber, c.workersAfter) << "box " << c.boxSize << " workers " << c.workers;
    }
}

TEST(AntGrowthModelTest, NegativeCountsFeedTheNextStages) {
    // Species 3 in a test tube (size 100, K = 100) from one queen: the egg term's own factor is
    // about -0.4 each week, and by week 10 the larvae have gone negative.
    AntInfo info{.TypeId = 3, .QueenNumber = 1};
    for (int week = 0; week < 10; ++week)
        AntGrowthModel::Apply(info, 7, Race3, 100);
    EXPECT_EQ(info.LarvaNumber, -3);
    EXPECT_EQ(info.Time, 70);
}

TEST(AntGrowthModelTest, RunawayCountsSaturateInsteadOfOverflowing) {
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    // Laying colony: eggs 6.6 * Max, pupae 1.5 * Max.
    AntInfo laying{.TypeId = 1,
                   .QueenNumber = Max,
                   .EggNumber = Max,
                   .LarvaNumber = Max,
                   .CocoonNumber = Max,
                   .Time = Max - 3};
    AntGrowthModel::Apply(laying, 7, Race1, 100);
    EXPECT_EQ(laying.Time, Max);
    EXPECT_EQ(laying.EggNumber, Max);
    EXPECT_EQ(laying.CocoonNumber, Max);

    // Overcrowded colony: workers 0.93 * (W - 1) + 0.5 * C.
    AntInfo crowded{.TypeId = 1, .QueenNumber = 1, .WorkerNumber = Max, .CocoonNumber = Max};
    AntGrowthModel::Apply(crowded, 7, Race1, 100);
    EXPECT_EQ(crowded.WorkerNumber, Max);
    EXPECT_EQ(crowded.EggNumber, 0);

    // A negative span drives the other way: larvae 2 * L - 1.4 * E, eggs 2.4 * E.
    AntInfo backwards{.TypeId = 1, .QueenNumber = 1, .EggNumber = Max, .LarvaNumber = Min, .Time = Min};
    AntGrowthModel::Apply(backwards, -7, Race1, 100);
    EXPECT_EQ(backwards.Time, Min);
    EXPECT_EQ(backwards.EggNumber, Max);
    EXPECT_EQ(backwards.LarvaNumber, Min);
}

TEST(AntGrowthModelTest, CapacityAndFit) {
    EXPECT_EQ(AntGrowthModel::Capacity(100, 4), 25);
    EXPECT_EQ(AntGrowthModel::Capacity(20000, 4), 5000);
    EXPECT_EQ(AntGrowthModel::Capacity(100, 0), 0);
    AntInfo twenty{.TypeId = 1, .QueenNumber = 1, .WorkerNumber = 20};
    EXPECT_FALSE(AntGrowthModel::Fits(twenty, 5, 100));
    EXPECT_TRUE(AntGrowthModel::Fits(twenty, 5, 1000));
    EXPECT_TRUE(AntGrowthModel::Fits(AntInfo{.TypeId = 1}, 5, 100));
    AntInfo many{.TypeId = 0, .WorkerNumber = std::numeric_limits<int>::max()};
    EXPECT_FALSE(AntGrowthModel::Fits(many, 4, 20000)); // no overflow into a negative product
}

} // namespace
