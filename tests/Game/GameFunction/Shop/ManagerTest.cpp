// SPDX-License-Identifier: GPL-3.0-or-later
// The market's and the collection allowance's game functions: a new game's state, the weekly
// tick through the event service, and silence after Clear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Event/Shop/BuyAntOrderEventArgs.h"
#include "Game/Event/Shop/DownBreedingBoxOrderEventArgs.h"
#include "Game/Event/Shop/UpAntOrderEventArgs.h"
#include "Game/Event/Shop/UpBreedingBoxOrderEventArgs.h"
#include "Game/Event/Shop/UpdateShopOrderEventArgs.h"
#include "Game/Event/Time/TimePassedEventArgs.h"
#include "Game/GameFunction/Collect/CollectManager.h"
#include "Game/GameFunction/Shop/ShopManager.h"
#include "Game/Support/EventRecorder.h"
#include "Game/Support/MarketFixture.h"

namespace MarketTest {
namespace {

using TestSupport::EventRecorder;

using Game::GameFunction::Collect::CollectManager;
using Game::GameFunction::Shop::AntOrder;
using Game::GameFunction::Shop::BreedingBoxOrder;
using Game::GameFunction::Shop::ShopManager;

// Checks the market's and the collection trips' managers from outside: the tests fire market and
// time events or call the manager, let the recorder deliver, and compare the lines it returns with
// the manager's state. Deliver also empties what was recorded before, so where it is called
// decides which events a check sees. The market half starts from the two opening orders with a
// drained recorder; the trips half leaves the announcement made by Init for a test to read or
// throw away.
class ShopManagerTest : public MarketFixture {
  protected:
    void SetUp() override {
        MarketFixture::SetUp();
        manager.Init();
        recorder.Deliver();
    }
    void PassWeek(int days = 7) { events.Fire(nullptr, Game::Event::TimePassedEventArgs::Creat(days)); }

    ShopManager manager;
    EventRecorder recorder{events};
};

TEST_F(ShopManagerTest, NewGameOpensWithTheTwoOpeningOrders) {
    EXPECT_EQ(manager.Name(), "ShopManager");
    ASSERT_EQ(manager.shop()->OtherOrders.size(), 2u);
    EXPECT_EQ(manager.shop()->GetAllOtherBreedingBoxOrders().size(), 1u);
    EXPECT_EQ(manager.shop()->GetAllOtherAntOrders().size(), 1u);
    EXPECT_TRUE(manager.shop()->MyOrders.empty());
}

TEST_F(ShopManagerTest, AWeekRunsOneCycleAndShowsItsReport) {
    PassWeek();
    const auto lines = recorder.Deliver();
    ASSERT_FALSE(lines.empty());
    // With position 0, rfind can match only at the very start, so this is a prefix test. The
    // notice must also be the last line delivered.
    EXPECT_EQ(lines.back().rfind("notice 商店变化|商店中已成交商品\n", 0), 0u) << lines.back();
    EXPECT_EQ(lines.back(), "notice 商店变化|" + manager.shop()->TimePassedMessage);
}

// Three days leave the cycle unfinished, and with no report yet the notice has nothing after the
// bar. Four more make 3 + 4 = 7 and run the cycle; one further day starts the next count and shows
// that same report again.
TEST_F(ShopManagerTest, DaysShortOfACycleRepeatTheLastReport) {
    PassWeek(3);
    EXPECT_EQ(recorder.Deliver(), (std::vector<std::string>{"notice 商店变化|"}));
    PassWeek(4);
    const std::string report = recorder.Deliver().back();
    PassWeek(1);
    EXPECT_EQ(recorder.Deliver(), (std::vector<std::string>{report}));
}

// The forced cycle still writes its report into the shop; the notice belongs to the passing of
// time alone.
TEST_F(ShopManagerTest, ForcedCycleShowsNoNotice) {
    events.Fire(nullptr, Game::Event::UpdateShopOrderEventArgs::Creat());
    for (const auto& line : recorder.Deliver())
        EXPECT_NE(line.rfind("notice", 0), 0u) << line;
    EXPECT_FALSE(manager.shop()->TimePassedMessage.empty());
}

TEST_F(ShopManagerTest, MarketEventsReachTheShop) {
    auto mine = AntOrder::CreatMyOrder({1, 1, 0, 0, 0, 0, 0, 0});
    auto boxes = BreedingBoxOrder::CreatMyOrder(2, 5);
    events.Fire(nullptr, Game::Event::UpAntOrderEventArgs::Creat(mine));
    events.Fire(nullptr, Game::Event::UpBreedingBoxOrderEventArgs::Creat(boxes));
    recorder.Deliver();
    EXPECT_EQ(manager.shop()->MyOrders.size(), 2u);

    // This shared pointer keeps the order alive once the sale takes it off the list, so the second
    // event can still carry it.
    auto theirs = manager.shop()->GetAllOtherAntOrders().front();
    events.Fire(nullptr, Game::Event::BuyAntOrderEventArgs::Creat(theirs));
    events.Fire(nullptr, Game::Event::BuyAntOrderEventArgs::Creat(theirs)); // a second tap on a stale row
    events.Fire(nullptr, Game::Event::DownBreedingBoxOrderEventArgs::Creat(boxes));
    // The opening colony costs 500 and carries number 2. Two purchase events give one payment and
    // one colony, and the withdrawn lot returns five boxes of type 2 with no money.
    EXPECT_EQ(recorder.Deliver(), (std::vector<std::string>{"money -500", "ant #2", "box 2x5"}));
    EXPECT_EQ(manager.shop()->MyOrders.size(), 1u);
    EXPECT_EQ(manager.shop()->OtherOrders.size(), 1u);
}

// Clear cuts the manager off from events but leaves the shop and its two opening orders in place,
// so an order can still be taken from it afterwards.
TEST_F(ShopManagerTest, AfterClearMarketEventsChangeNothing) {
    manager.Clear();
    auto theirs = manager.shop()->GetAllOtherAntOrders().front();
    PassWeek();
    events.Fire(nullptr, Game::Event::BuyAntOrderEventArgs::Creat(theirs));
    events.Fire(nullptr, Game::Event::UpdateShopOrderEventArgs::Creat());
    EXPECT_TRUE(recorder.Deliver().empty());
    EXPECT_EQ(manager.shop()->OtherOrders.size(), 2u);
}

class CollectManagerTest : public MarketFixture {
  protected:
    void SetUp() override {
        MarketFixture::SetUp();
        manager.Init();
    }
    // Writes the fields directly, then drops whatever was waiting, the announcement from Init
    // included, so that the next Deliver counts just the calls under test.
    void Set(int current, int timer) {
        manager.Data->CurrentTime = current;
        manager.Data->Timer = timer;
        recorder.Deliver();
    }

    CollectManager manager;
    EventRecorder recorder{events};
};

TEST_F(CollectManagerTest, NewGameHasTwoOfThreeTripsAndAnnouncesThemOnce) {
    EXPECT_EQ(manager.Name(), "CollectManager");
    EXPECT_EQ(manager.CurrentTime(), 2);
    EXPECT_EQ(manager.MaxTime(), 3);
    EXPECT_EQ(recorder.Deliver(), (std::vector<std::string>{"trips"}));
    ASSERT_NE(manager.game(), nullptr);
    EXPECT_EQ(manager.game()->Size(), 6);
    EXPECT_TRUE(manager.game()->IsGameFinish);
}

// Below the maximum, days add to the timer; at 7 one trip returns and 7 is taken off. So 14 days
// from 0 give one trip and leave 7, and 7 more make 14 again: a second trip, 7 left. In the last
// row 2147483000 + 7000 passes the int limit, stops at 2147483647 and then loses 7.
TEST_F(CollectManagerTest, TripsComeBackOnePerRecoveryUpToTheMaximum) {
    struct Case {
        int current, timer;
        std::vector<int> days;
        int expectCurrent, expectTimer, announcements;
    };
    const Case cases[] = {
        {3, 0, {7}, 3, 0, 0}, // full: the days are lost
        {0, 0, {7}, 1, 0, 1},
        {0, 0, {14}, 1, 7, 1}, // at most one per call
        {0, 0, {14, 7}, 2, 7, 2},
        {0, 0, {6}, 0, 6, 0},
        {2, 5, {2}, 3, 0, 1},
        {1, 2147483000, {7000}, 2, 2147483647 - 7, 1}, // the timer saturates instead of wrapping
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current * 100 + static_cast<int>(c.days.size()));
        Set(c.current, c.timer);
        for (int d : c.days)
            manager.TimePassed(d);
        EXPECT_EQ(manager.CurrentTime(), c.expectCurrent);
        EXPECT_EQ(manager.Data->Timer, c.expectTimer);
        EXPECT_EQ(recorder.Deliver().size(), static_cast<std::size_t>(c.announcements));
    }
}

// Writing the count it already has is announced too, hence two lines for two writes; a new maximum
// announces nothing.
TEST_F(CollectManagerTest, EveryWriteOfTheTripCountIsAnnounced) {
    recorder.Deliver();
    manager.SetCurrentTime(manager.CurrentTime());
    manager.SetCurrentTime(1);
    EXPECT_EQ(recorder.Deliver(), (std::vector<std::string>{"trips", "trips"}));
    manager.SetMaxTime(5);
    EXPECT_TRUE(recorder.Deliver().empty());
}

// A trip starts only with a trip left: a save holding 0 or a negative count starts none, however
// often the player presses start, and is not written down by the refusal.
TEST_F(CollectManagerTest, ATripStartsOnlyWithATripLeft) {
    struct Case {
        int current;
        bool starts;
        int after;
    };
    // The lowest int is spelled as a subtraction because 2147483648 does not fit an int. Taking a
    // trip from it would overflow, so a refusal has to leave the count untouched.
    const Case cases[] = {{3, true, 2},
                          {1, true, 0},
                          {0, false, 0},
                          {-1, false, -1},
                          {-2147483647 - 1, false, -2147483647 - 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        Set(c.current, 0);
        EXPECT_EQ(manager.TakeTrip(), c.starts);
        EXPECT_EQ(manager.CurrentTime(), c.after);
        EXPECT_EQ(recorder.Deliver().size(), c.starts ? 1u : 0u);
    }
    Set(-3, 0);
    int started = 0;
    for (int press = 0; press < 10; ++press)
        started += manager.TakeTrip() ? 1 : 0;
    EXPECT_EQ(started, 0);
    // A week still brings the count back up by one, towards the first trip.
    manager.TimePassed(7);
    EXPECT_EQ(manager.CurrentTime(), -2);
}

TEST_F(CollectManagerTest, WeeksArriveAsEventsUntilCleared) {
    recorder.Deliver();
    events.Fire(nullptr, Game::Event::TimePassedEventArgs::Creat(7));
    EXPECT_EQ(recorder.Deliver(), (std::vector<std::string>{"trips"}));
    EXPECT_EQ(manager.CurrentTime(), 3);
    // The count is emptied first: at the maximum of 3 a week adds nothing anyway, and the check
    // after Clear would prove nothing.
    manager.SetCurrentTime(0);
    manager.Clear();
    events.Fire(nullptr, Game::Event::TimePassedEventArgs::Creat(7));
    recorder.Deliver();
    EXPECT_EQ(manager.CurrentTime(), 0);
}

} // namespace
} // namespace MarketTest
