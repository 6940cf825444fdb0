// SPDX-License-Identifier: GPL-3.0-or-later
// The market and the trip allowance inside the whole set of game functions: a new game, a
// purchase paid through the purse, a week in handler order, and a save that loads back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Event/EventService.h"
#include "Game/Base/GameEntry.h"
#include "Game/DataCenter/DataCenterManager.h"
#include "Game/Event/Shop/BuyAntOrderEventArgs.h"
#include "Game/Event/Time/TimePassedEventArgs.h"
#include "Game/GameFunction/Avatar/AvatarManager.h"
#include "Game/GameFunction/Collect/CollectManager.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/GameFunction/Shop/ShopManager.h"
#include "Game/Support/EventRecorder.h"
#include "Game/Support/MemoryStore.h"

namespace MarketTest {
namespace {

using TestSupport::EventRecorder;

using Game::GameFunction::Avatar::AvatarManager;
using Game::GameFunction::Collect::CollectManager;
using Game::GameFunction::Shop::ShopManager;

// Runs the real game functions on a store held in memory. The fixture points the global GameEntry
// at its own event service, data center and function manager, and Enter() builds the functions and
// delivers what they queued. Tests then fire events, which reach the handlers only at the next
// events.Update(). Saved texts stay in the store after ClearFunction(), so a second Enter() in the
// same test loads them.
class FullGameTest : public testing::Test {
  protected:
    FullGameTest() {
        Game::Base::GameEntry::Reset();
        Game::Base::GameEntry::Event = &events;
        Game::Base::GameEntry::Function = &functions;
        Game::Base::GameEntry::DataCenter = &center;
        center.DataManager = std::make_unique<MemoryStore>();
        // Borrowed pointer: the data center owns the store. The unchecked cast holds because the
        // line above has just put a MemoryStore there.
        store = static_cast<MemoryStore*>(center.DataManager.get());
        // A fixed seed makes the rolls drawn from the shared generator repeat from run to run.
        Engine::Random::Shared().Seed(7);
    }
    ~FullGameTest() override {
        // The functions are cleared first, while the event service and GameEntry still exist.
        // Reset() then drops the global pointers before the members they point to are destroyed.
        functions.ClearFunction();
        events.ClearQueue();
        Game::Base::GameEntry::Reset();
    }
    void Enter() {
        functions.Init();
        events.Update();
    }
    template <class T> T& Get() { return *functions.GetFunction<T>(); }

    Engine::Event::EventService events;
    Game::DataCenter::DataCenterManager center;
    Game::GameFunction::GameFunctionManager functions;
    MemoryStore* store = nullptr;
};

TEST_F(FullGameTest, NewGameHasItsMarketAndTwoTrips) {
    Enter();
    EXPECT_EQ(Get<ShopManager>().shop()->OtherOrders.size(), 2u);
    EXPECT_EQ(Get<CollectManager>().CurrentTime(), 2);
    EXPECT_NE(Get<CollectManager>().game(), nullptr);
}

TEST_F(FullGameTest, BuyingTheOpeningColonyIsPaidFromThePurse) {
    Enter();
    const int before = Get<AvatarManager>().Money();
    // Taken by value, because the purchase removes the order from the list it was read from.
    auto colony = Get<ShopManager>().shop()->GetAllOtherAntOrders().at(0);
    events.Fire(nullptr, Game::Event::BuyAntOrderEventArgs::Creat(colony));
    events.Fire(nullptr, Game::Event::BuyAntOrderEventArgs::Creat(colony)); // the row tapped twice
    // Both purchases arrive in this one Update(), yet the colony is paid for once: 5000 coins
    // become 4500, not 4000.
    events.Update();
    EXPECT_EQ(Get<AvatarManager>().Money(), before - 500);
    EXPECT_TRUE(Get<ShopManager>().shop()->GetAllOtherAntOrders().empty());
}

TEST_F(FullGameTest, AWeekReachesTheMarketBeforeTheAllowance) {
    Enter();
    // An empty allowance leaves room to regain a trip. Updating before the recorder exists keeps
    // earlier events out of its lines.
    Get<CollectManager>().SetCurrentTime(0);
    events.Update();
    EventRecorder recorder(events);
    events.Fire(nullptr, Game::Event::TimePassedEventArgs::Creat(7));
    const auto lines = recorder.Deliver();
    // The market's notice is fired first, then the allowance announces its regained trip.
    std::vector<std::string> mine;
    for (const auto& l : lines) {
        // rfind with position 0 is a prefix test, so the rest of the notice may vary.
        if (l.rfind("notice 商店变化", 0) == 0) mine.push_back("market");
        if (l == "trips") mine.push_back("trips");
    }
    EXPECT_EQ(mine, (std::vector<std::string>{"market", "trips"}));
    EXPECT_EQ(Get<CollectManager>().CurrentTime(), 1);
}

TEST_F(FullGameTest, SavedGameComesBackWithoutNewGameState) {
    Enter();
    events.Fire(nullptr, Game::Event::TimePassedEventArgs::Creat(7));
    events.Update();
    functions.SaveFunction();
    const std::string market = store->texts.at("ShopManager");
    const std::string trips = store->texts.at("CollectManager");
    // Two trips at the start plus one regained after 7 days gives 3, which is also the maximum.
    EXPECT_EQ(trips, R"({"CurrentTime":3,"MaxTime":3,"RecoveryTime":7})");

    functions.ClearFunction();
    Enter();
    // A game started anew would show 2 here, so 3 proves that the text was loaded.
    EXPECT_EQ(Get<CollectManager>().CurrentTime(), 3);
    functions.SaveFunction();
    EXPECT_EQ(store->texts.at("CollectManager"), trips);
    // The same orders, and the market's counter where it was.
    auto* shop = Get<ShopManager>().shop();
    EXPECT_EQ(shop->serialId(), 10);
    EXPECT_EQ(store->texts.at("ShopManager"), market);
}

} // namespace
} // namespace MarketTest
