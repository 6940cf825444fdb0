// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "Common/Utils/Runtime/StringUtility.h"
#include "Game/Event/Avatar/IncreaseMoneyEventArgs.h"
#include "Game/Event/Avatar/ReduceMoneyEventArgs.h"
#include "Game/Event/Time/TimePassedEventArgs.h"
#include "Game/GameFunction/Avatar/AvatarManager.h"
#include "Game/Support/ColonyWorld.h"

namespace ColonyTest {
namespace {

using Common::Utils::StringUtility;

// Follows the player's money and calendar from a new game on, both through events and by direct
// calls. A fired event changes nothing until a frame delivers it, so those tests run frames before
// reading; direct calls take effect at once. Both values stop at the int32 bounds instead of
// wrapping.
class AvatarTest : public ColonyWorld {
  protected:
    void SetUp() override {
        ColonyWorld::SetUp();
        EnterGame();
        Frame();
    }
    Avatar::AvatarManager& avatar() { return Get<Avatar::AvatarManager>(); }
};

TEST_F(AvatarTest, NewGameStartsOnDayZeroWithFiveThousandCoins) {
    EXPECT_EQ(avatar().Money(), 5000);
    EXPECT_EQ(avatar().Time(), 0);
    EXPECT_EQ(StringUtility::DigitalSimplify(avatar().Money()), "5K");
    EXPECT_EQ(StringUtility::IntToData(avatar().Time()), "00年00月00日");
}

TEST_F(AvatarTest, MoneyEventsChangeThePurseWithoutALowerLimit) {
    // 5000 - 6500 leaves -1500: a purchase beyond the purse becomes debt and is not cut off at
    // zero.
    events.Fire(nullptr, Game::Event::ReduceMoneyEventArgs::Creat(6500));
    Frame();
    EXPECT_EQ(avatar().Money(), -1500);
    EXPECT_EQ(StringUtility::DigitalSimplify(avatar().Money()), "-1.5K");
    events.Fire(nullptr, Game::Event::IncreaseMoneyEventArgs::Creat(2000));
    Frame();
    EXPECT_EQ(avatar().Money(), 500);
}

TEST_F(AvatarTest, MoneySaturatesAtTheInt32Bounds) {
    avatar().IncreaseMoney(std::numeric_limits<int>::max());
    EXPECT_EQ(avatar().Money(), std::numeric_limits<int>::max());
    avatar().SetMoney(-10);
    avatar().ReduceMoney(std::numeric_limits<int>::max());
    EXPECT_EQ(avatar().Money(), std::numeric_limits<int>::min());
    avatar().SetMoney(10);
    // Reducing by the int minimum is a gain of 2,147,483,648, which int cannot hold as a positive
    // number. The result therefore has to be worked out in a wider type before it is limited.
    avatar().ReduceMoney(std::numeric_limits<int>::min());
    EXPECT_EQ(avatar().Money(), std::numeric_limits<int>::max());
}

TEST_F(AvatarTest, WeeksMoveTheCalendar) {
    for (int week = 0; week < 4; ++week)
        events.Fire(nullptr, Game::Event::TimePassedEventArgs::Creat(7));
    Frames(6);
    EXPECT_EQ(avatar().Time(), 28);
    EXPECT_EQ(StringUtility::IntToData(avatar().Time()), "00年00月28日");
    events.Fire(nullptr, Game::Event::TimePassedEventArgs::Creat(7));
    Frames(5);
    // 35 days read as one month and five days: the calendar counts 30 days to a month, and day 0
    // shows as all zeros.
    EXPECT_EQ(StringUtility::IntToData(avatar().Time()), "00年01月05日");
    avatar().SetTime(std::numeric_limits<int>::max() - 3);
    avatar().TimePassed(7);
    EXPECT_EQ(avatar().Time(), std::numeric_limits<int>::max());
}

} // namespace
} // namespace ColonyTest
