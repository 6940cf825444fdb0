// SPDX-License-Identifier: GPL-3.0-or-later
// The saved texts of the market and the trip allowance: exact texts of a new game, what a
// loaded record keeps and what it drops, and which classes "$type" may name where.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Common/Utils/Runtime/Extension/Json/JsonHelper.h"
#include "Engine/Core/Log.h"
#include "Game/DataCenter/DataCenterManager.h"
#include "Game/GameFunction/Collect/CollectManager.h"
#include "Game/GameFunction/Shop/ShopManager.h"
#include "Game/Support/EventRecorder.h"
#include "Game/Support/MarketFixture.h"
#include "Game/Support/MemoryStore.h"

namespace MarketTest {
namespace {

using TestSupport::EventRecorder;

using Common::Utils::JsonHelper;
using Game::GameFunction::Collect::CollectManager;
using Game::GameFunction::Collect::CollectManagerData;
using Game::GameFunction::Shop::AntOrder;
using Game::GameFunction::Shop::BreedingBoxOrder;
using Game::GameFunction::Shop::ShopManager;
using Game::GameFunction::Shop::ShopManagerData;

// Runs the market and trip managers against a store held in memory, so a test can plant a saved
// text before Init and read back the text that Save wrote. Init takes in a planted text if it can
// be read and otherwise sets up a new game's state, which is why the store has to be filled first.
// Rules about single fields and type tags are tested without a manager, by parsing texts straight
// into the data classes. This first text is the new market: numbers 1 to 3 go to the box order,
// the ant and the ant's order, and the counter stands at 4, the next free number.
const std::string NewMarket =
    R"({"shop":{"$type":"Game.GameFunction.Shop.SimpleShop, Game.Runtime","OtherOrders":[)"
    R"({"$type":"Game.GameFunction.Shop.BreedingBoxOrder, Game.Runtime","SerialId":1,"Price":3000,)"
    R"("BreedingBoxTypeId":1,"Number":10},)"
    R"({"$type":"Game.GameFunction.Shop.AntOrder, Game.Runtime","SerialId":3,"Price":500,)"
    R"("Info":{"TypeId":1,"QueenNumber":1,"SerialId":2}}],)"
    R"("MyOrders":[],"serialId":4,"cycleTime":7,"completeProbability":0.5}})";

// Two orders from others (7 and 9) and one of the player's (12), with the counter one above the
// highest. The first ant has no "TypeId", which stands for type 0. Other tests cut pieces out of
// this text, so its exact spelling matters.
const std::string ThreeOrders =
    R"({"shop":{"$type":"Game.GameFunction.Shop.SimpleShop, Game.Runtime","OtherOrders":[)"
    R"({"$type":"Game.GameFunction.Shop.AntOrder, Game.Runtime","SerialId":7,"Price":210,)"
    R"("Info":{"QueenNumber":1,"WorkerNumber":10,"SerialId":4,"Time":30}},)"
    R"({"$type":"Game.GameFunction.Shop.BreedingBoxOrder, Game.Runtime","SerialId":9,"Price":1000,)"
    R"("BreedingBoxTypeId":3,"Number":1}],)"
    R"("MyOrders":[{"$type":"Game.GameFunction.Shop.AntOrder, Game.Runtime","SerialId":12,)"
    R"("OwnerIsPlayer":true,"Price":500,"Info":{"TypeId":1,"QueenNumber":1}}],)"
    R"("serialId":13,"timer":5,"cycleTime":7,"completeProbability":0.5}})";

// Puts a data centre backed by memory behind the game's global entry point, where the managers
// under test load and save.
class SaveFormatTest : public MarketFixture {
  protected:
    SaveFormatTest() {
        center.DataManager = std::make_unique<MemoryStore>();
        // The data centre owns the store; this pointer only gives tests access to its texts and is
        // valid as long as DataManager is not replaced.
        store = static_cast<MemoryStore*>(center.DataManager.get());
        Game::Base::GameEntry::DataCenter = &center;
    }

    Game::DataCenter::DataCenterManager center;
    MemoryStore* store = nullptr;
    EventRecorder recorder{events};
};

TEST_F(SaveFormatTest, NewMarketIsTaggedAndHoldsTheOpeningOrders) {
    ShopManager manager;
    manager.Init();
    manager.Save();
    EXPECT_EQ(store->texts["ShopManager"], NewMarket);
}

TEST_F(SaveFormatTest, LoadedMarketKeepsItsOrdersAndContinuesItsCounter) {
    store->texts["ShopManager"] = ThreeOrders;
    ShopManager manager;
    manager.Init();
    auto* shop = manager.shop();
    // The record holds its shop through a base pointer, so the cast checks that the "$type" tag
    // really chose the class that was built.
    ASSERT_NE(dynamic_cast<Game::GameFunction::Shop::SimpleShop*>(shop), nullptr);
    ASSERT_EQ(shop->OtherOrders.size(), 2u); // no opening orders added
    auto ant = shop->GetAllOtherAntOrders().at(0);
    EXPECT_EQ(ant->SerialId, 7);
    EXPECT_EQ(ant->Price, 210);
    // The fields in order begin with type, queens and workers and end with serial number and time;
    // those missing from the text are expected as 0.
    EXPECT_EQ(ant->Info, (Game::GameFunction::Ant::AntInfo{0, 1, 10, 0, 0, 0, 4, 30}));
    auto box = shop->GetAllOtherBreedingBoxOrders().at(0);
    EXPECT_EQ(box->BreedingBoxTypeId, 3);
    EXPECT_EQ(box->Number, 1);
    auto mine = shop->GetAllMyAntOrders().at(0);
    EXPECT_TRUE(mine->OwnerIsPlayer);
    EXPECT_EQ(mine->SerialId, 12);
    EXPECT_EQ(shop->serialId(), 13);
    EXPECT_EQ(shop->timer(), 0); // the timer is still not taken in

    // The next order is numbered above every restored one.
    auto listed = AntOrder::Creat({2, 1, 0, 0, 0, 0, 0, 0});
    // This counter holds the next number to give out, so the new order gets 13 itself, one above
    // the restored 12.
    listed->SerialId = shop->GenSerialId();
    shop->UpOrder(listed);
    EXPECT_EQ(listed->SerialId, 13);
}

// A save whose counter is missing or behind its orders (as older games wrote after a load) still
// numbers new orders above every order it holds.
TEST_F(SaveFormatTest, ACounterBehindItsOrdersContinuesAboveThem) {
    // `counter` replaces the whole counter entry including its comma, so an empty string removes
    // the entry and still leaves valid JSON; `next` is the counter expected after loading.
    struct Case {
        const char* counter;
        std::int32_t next;
    };
    // The highest order is 12, so a missing counter, 2 and -40 are all lifted to 13. A counter of
    // 50 is already above every order and stays as it is.
    const Case cases[] = {
        {"", 13}, {R"("serialId":2,)", 13}, {R"("serialId":-40,)", 13}, {R"("serialId":50,)", 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        std::string text = ThreeOrders;
        // The search is case-sensitive: the market's key starts with a small letter, so the
        // "SerialId" of an order cannot match. The assertion stops the test if the text above is
        // changed and no longer holds this entry.
        const auto at = text.find(R"("serialId":13,)");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(R"("serialId":13,)").size(), c.counter);
        store->texts["ShopManager"] = text;
        ShopManager manager;
        manager.Init();
        EXPECT_EQ(manager.shop()->serialId(), c.next);
        manager.Clear();
    }
}

TEST_F(SaveFormatTest, SaveLoadSaveGivesTheSameText) {
    ShopManager first;
    first.Init();
    // One order of each kind is added on the player's side, so both classes have to find their way
    // back through their tags in "MyOrders" as well.
    first.shop()->UpOrder(AntOrder::CreatMyOrder({3, 2, 5, 1, 0, 0, 9, 14}));
    first.shop()->UpOrder(BreedingBoxOrder::CreatMyOrder(7, 2));
    first.shop()->TimePassed(7);
    first.Save();
    const std::string saved = store->texts["ShopManager"];

    ShopManager second;
    second.Init();
    second.shop()->TimePassed(0);
    second.Save();
    const std::string resaved = store->texts["ShopManager"];
    // Only the counters differ: the loaded shop starts them again at 0 (left out).
    auto withoutCounters = [](std::string text) {
        // Cuts from the key through the next comma, so `"serialId":13,"timer":5,"cycleTime":7`
        // becomes `"cycleTime":7`. This relies on another field following each counter. A counter
        // that is absent is skipped, and the orders' own "SerialId" values stay in the comparison.
        for (const char* key : {R"("serialId":)", R"("timer":)"}) {
            auto at = text.find(key);
            if (at == std::string::npos) continue;
            auto end = text.find(',', at);
            text.erase(at, end - at + 1);
        }
        return text;
    };
    EXPECT_EQ(withoutCounters(resaved), withoutCounters(saved));
    EXPECT_EQ(second.shop()->OtherOrders.size(), first.shop()->OtherOrders.size());
}

// "$type" decides which class a save text builds: only the market under "shop" and only the two
// order kinds in the order lists. An order that breaks the rule is left out of its list (the
// market is still read); a market that breaks it makes the record unreadable.
TEST_F(SaveFormatTest, TypeTagsOutsideTheirPlaceMakeTheRecordOrTheOrderUnreadable) {
    // The tags are kept without braces so that a case can put them first in an object or, as in
    // "tag not first", behind another field.
    const std::string market = R"("$type":"Game.GameFunction.Shop.SimpleShop, Game.Runtime")";
    const std::string ant = R"("$type":"Game.GameFunction.Shop.AntOrder, Game.Runtime")";
    struct Case {
        const char* what;
        std::string text;
        bool readable;
        const char* skipped; // the one order left out, if any
    };
    // The paths count positions in the saved text: in "tag not first" the order at 0 is read and
    // the one at 1 is left out, because its tag comes after "SerialId". A null order is skipped
    // like a wrongly tagged one, whereas a null market fails the whole record.
    const Case cases[] = {
        {"market", R"({"shop":{)" + market + R"(}})", true, ""},
        {"untagged market fills the constructed one", R"({"shop":{"OtherOrders":[]}})", true, ""},
        {"order as market", R"({"shop":{)" + ant + R"(}})", false, ""},
        {"unknown market", R"({"shop":{"$type":"Game.GameFunction.Shop.FreeShop, Game.Runtime"}})", false,
         ""},
        {"market as order", R"({"shop":{)" + market + R"(,"OtherOrders":[{)" + market + R"(}]}})", true,
         "$.shop.OtherOrders[0]"},
        {"untagged order", R"({"shop":{)" + market + R"(,"MyOrders":[{"SerialId":1}]}})", true,
         "$.shop.MyOrders[0]"},
        {"tag not first",
         R"({"shop":{)" + market + R"(,"OtherOrders":[{)" + ant + R"(},{"SerialId":1,)" + ant + R"(}]}})",
         true, "$.shop.OtherOrders[1]"},
        {"other class",
         R"({"shop":{)" + market + R"(,"OtherOrders":[{"$type":"Game.Base.GameEntry, Game.Runtime"}]}})",
         true, "$.shop.OtherOrders[0]"},
        {"null order", R"({"shop":{)" + market + R"(,"OtherOrders":[null]}})", true, "$.shop.OtherOrders[0]"},
        {"null market", R"({"shop":null})", false, ""},
    };
    for (const auto& c : cases) {
        std::string error;
        std::vector<Engine::Json::SkippedElement> skipped;
        auto data = JsonHelper::ToObject<ShopManagerData>(c.text, &error, &skipped);
        EXPECT_EQ(data != nullptr, c.readable) << c.what << ": " << error;
        // An unreadable record gives a null pointer, which leaves no lists to check.
        if (!data) continue;
        // Looks at the first character, so an empty path means that no element may have been
        // skipped.
        if (*c.skipped) {
            ASSERT_EQ(skipped.size(), 1u) << c.what;
            EXPECT_EQ(skipped[0].Path, c.skipped) << c.what;
            EXPECT_FALSE(skipped[0].Reason.empty()) << c.what;
        } else {
            EXPECT_TRUE(skipped.empty()) << c.what;
        }
    }
}

TEST_F(SaveFormatTest, UnreadableMarketStartsAFreshOneAndIsKeptAside) {
    // The tag names a class that is allowed in the order lists but not as the market, so the whole
    // record is refused.
    store->texts["ShopManager"] = R"({"shop":{"$type":"Game.GameFunction.Shop.AntOrder, Game.Runtime"}})";
    // Has to exist before Init, because the error is logged while the record is being loaded.
    Engine::Log::Capture log;
    ShopManager manager;
    manager.Init();
    EXPECT_EQ(manager.shop()->OtherOrders.size(), 2u); // the opening market of a new game
    EXPECT_TRUE(log.HasError("Serialize.ShopManager"));
}

TEST_F(SaveFormatTest, TripAllowanceTextsAndConstructionValues) {
    CollectManager manager;
    manager.Init();
    manager.Save();
    // A new game starts with 2 of 3 trips; "Timer" is missing because it is 0.
    EXPECT_EQ(store->texts["CollectManager"], R"({"CurrentTime":2,"MaxTime":3,"RecoveryTime":7})");

    struct Case {
        const char* text;
        int current, max, timer, recovery;
    };
    // The numbers are current, maximum, timer and recovery. Missing fields keep what the
    // constructor set: 3 for the maximum and 7 for the recovery, but 0 for the current trips, so
    // `{}` does not bring back the 2 trips of a new game.
    const Case cases[] = {
        {R"({"CurrentTime":1})", 1, 3, 0, 7},
        {R"({})", 0, 3, 0, 7},
        {R"({"CurrentTime":3,"MaxTime":5,"Timer":4,"RecoveryTime":14})", 3, 5, 4, 14},
    };
    for (const auto& c : cases) {
        auto data = JsonHelper::ToObject<CollectManagerData>(c.text);
        ASSERT_TRUE(data) << c.text;
        EXPECT_EQ(data->CurrentTime, c.current);
        EXPECT_EQ(data->MaxTime, c.max);
        EXPECT_EQ(data->Timer, c.timer);
        EXPECT_EQ(data->RecoveryTime, c.recovery);
    }

    // A maximum of 0 is left out when saved and so comes back as 3.
    CollectManagerData zero;
    zero.MaxTime = 0;
    const std::string text = JsonHelper::ToJson(zero);
    // Whether a field is left out depends on its being zero, not on its equalling the constructed
    // value: "RecoveryTime" is written although 7 is what the constructor sets.
    EXPECT_EQ(text, R"({"RecoveryTime":7})");
    EXPECT_EQ(JsonHelper::ToObject<CollectManagerData>(text)->MaxTime, 3);
}

TEST_F(SaveFormatTest, LoadedAllowanceSkipsTheNewGameTrips) {
    store->texts["CollectManager"] = R"({"CurrentTime":1,"Timer":3})";
    CollectManager manager;
    manager.Init();
    EXPECT_EQ(manager.CurrentTime(), 1);
    EXPECT_EQ(manager.MaxTime(), 3);
    EXPECT_TRUE(recorder.Deliver().empty()); // FirstInit did not run
    // The restored timer of 3 plus 4 reaches the recovery time of 7 and gives one trip back, from
    // 1 to 2. Had the timer been lost in loading, 4 alone would not be enough.
    manager.TimePassed(4);
    EXPECT_EQ(manager.CurrentTime(), 2);
}

} // namespace
} // namespace MarketTest
