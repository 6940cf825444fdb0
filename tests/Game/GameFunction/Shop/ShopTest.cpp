// SPDX-License-Identifier: GPL-3.0-or-later
// Orders and the market: pricing, numbering, purchase and withdrawal (including stale orders),
// the weekly cycle with its draws in order, and the report text.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Game/GameFunction/Shop/Order/AntOrder.h"
#include "Game/GameFunction/Shop/Order/BreedingBoxOrder.h"
#include "Game/GameFunction/Shop/SimpleShop.h"
#include "Game/Support/EventRecorder.h"
#include "Game/Support/MarketFixture.h"

namespace MarketTest {
namespace {

using TestSupport::EventRecorder;

using Game::GameFunction::Ant::AntInfo;
using Game::GameFunction::Shop::AntOrder;
using Game::GameFunction::Shop::BreedingBoxOrder;
using Game::GameFunction::Shop::OrderBase;
using Game::GameFunction::Shop::OrderPtr;
using Game::GameFunction::Shop::SimpleShop;

// Tests orders and the shop that lists them, from pricing in the factories to the weekly cycle.
// Orders are made, put up through UpOrder, then bought, withdrawn or completed, and the recorder
// shows which money and goods moved, in sequence. Init lists no orders, so a test sees those it
// put up itself, while InitOrder fills the opening market. The cycle tests copy the shared random
// source before running the shop and predict the outcome from the copy, so they depend on the
// exact number and order of draws.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

// Fields not set here stay zero, the colony's serial number among them, which is why goods made
// with this helper are reported as "ant #0".
AntInfo Colony(int type, int queens, int workers = 0) {
    AntInfo info{};
    info.TypeId = type;
    info.QueenNumber = queens;
    info.WorkerNumber = workers;
    return info;
}

class ShopTest : public MarketFixture {
  protected:
    void SetUp() override {
        MarketFixture::SetUp();
        shop.Init();
    }

    SimpleShop shop;
    EventRecorder recorder{events};
};

TEST_F(ShopTest, FactoriesPriceOrdersFromTheCatalogues) {
    struct Case {
        std::shared_ptr<Game::GameFunction::Shop::OrderBase> order;
        std::int32_t price;
        bool mine;
    };
    // Species 2 with 3 queens at 100 and 4 workers at 1 comes to 304; ten boxes of type 1 at 300
    // come to 3000. A box of type 7 costs 20000, so 200000 of them make 4,000,000,000, beyond the
    // int32 maximum of 2147483647, and the negative lot passes the lower bound in the same way.
    const Case cases[] = {
        {AntOrder::Creat(Colony(1, 1)), 500, false},
        {AntOrder::Creat(Colony(0, 1, 10)), 210, false},
        {AntOrder::CreatMyOrder(Colony(2, 3, 4)), 304, true},
        {BreedingBoxOrder::Creat(1, 10), 3000, false},
        {BreedingBoxOrder::CreatMyOrder(7, 2), 40000, true},
        // Beyond the int32 range the price sticks at the bound instead of wrapping.
        {BreedingBoxOrder::Creat(7, 200000), Max, false},
        {BreedingBoxOrder::Creat(7, -200000), Min, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.order->Price, c.price);
        EXPECT_EQ(c.order->OwnerIsPlayer, c.mine);
        EXPECT_EQ(c.order->SerialId, 0);
    }
    auto box = BreedingBoxOrder::Creat(3, 4);
    EXPECT_EQ(box->BreedingBoxTypeId, 3);
    EXPECT_EQ(box->Number, 4);
    EXPECT_EQ(AntOrder::Creat(Colony(4, 2))->Info, Colony(4, 2));
}

TEST_F(ShopTest, ListingNumbersUnnumberedOrdersAndRenumbersZero) {
    auto first = AntOrder::Creat(Colony(1, 1));
    shop.UpOrder(first);
    EXPECT_EQ(first->SerialId, 0); // the counter's first number is 0, which still means "none"

    // The counter of a new shop starts at 0, so GenSerialId hands the box 0. UpOrder reads that as
    // unnumbered and draws again, giving 1 and leaving 2 as the next number.
    SimpleShop fresh;
    auto box = BreedingBoxOrder::Creat(1, 10);
    box->SerialId = fresh.GenSerialId();
    fresh.UpOrder(box);
    EXPECT_EQ(box->SerialId, 1);
    EXPECT_EQ(fresh.serialId(), 2);

    auto numbered = AntOrder::CreatMyOrder(Colony(1, 1));
    numbered->SerialId = 42;
    fresh.UpOrder(numbered);
    EXPECT_EQ(numbered->SerialId, 42);
    // The owner flag picks the list: the player's order goes to one, the trader's box lot to the
    // other. A number that is not 0, such as 42, is kept.
    EXPECT_EQ(fresh.MyOrders, (std::vector<OrderPtr>{numbered}));
    EXPECT_EQ(fresh.OtherOrders, (std::vector<OrderPtr>{box}));
}

// A second listing of the same object adds no entry, and a null order is ignored.
TEST_F(ShopTest, AnOrderIsListedOnlyOnce) {
    auto order = AntOrder::CreatMyOrder(Colony(1, 1));
    shop.UpOrder(order);
    shop.UpOrder(order);
    shop.UpOrder(nullptr);
    EXPECT_EQ(shop.MyOrders.size(), 1u);
}

TEST_F(ShopTest, BuyingTakesMoneyThenGivesGoodsAndUnlists) {
    auto ant = AntOrder::Creat(Colony(1, 1));
    auto box = BreedingBoxOrder::Creat(2, 10);
    shop.UpOrder(ant);
    shop.UpOrder(box);
    {
        Engine::Log::Capture log;
        shop.Buy(ant);
        EXPECT_TRUE(log.HasInfo("购买订单0,价格500"));
    }
    shop.Buy(box);
    // Payment comes before the goods for both kinds of order. The box lot costs 10 times 300, as
    // type 2 has the same price as type 1.
    EXPECT_EQ(recorder.Deliver(),
              (std::vector<std::string>{"money -500", "ant #0", "money -3000", "box 2x10"}));
    EXPECT_TRUE(shop.OtherOrders.empty());
}

// The player's own order is neither paid for nor taken off the list when it is passed to Buy.
TEST_F(ShopTest, BuyingTheOwnOrderDoesNothing) {
    auto mine = AntOrder::CreatMyOrder(Colony(1, 1));
    shop.UpOrder(mine);
    shop.Buy(mine);
    EXPECT_TRUE(recorder.Deliver().empty());
    EXPECT_EQ(shop.MyOrders.size(), 1u);
}

// A row that outlived its order (bought, withdrawn, completed) or a repeated event must not hand
// the goods out again; only a log line tells of it.
TEST_F(ShopTest, StaleOrdersMoveNothing) {
    auto bought = AntOrder::Creat(Colony(1, 1));
    auto mine = BreedingBoxOrder::CreatMyOrder(1, 10);
    auto never = BreedingBoxOrder::Creat(1, 10);
    auto neverMine = AntOrder::CreatMyOrder(Colony(1, 1));
    shop.UpOrder(bought);
    shop.UpOrder(mine);
    shop.Buy(bought);
    shop.DownOrder(mine);
    // Drops the lines of the real purchase and withdrawal above. The log capture opens after them
    // for the same reason: the checks that no purchase or withdrawal was logged must see the stale
    // calls alone.
    recorder.Deliver();

    Engine::Log::Capture log;
    shop.Buy(bought);
    shop.DownOrder(bought);
    shop.DownOrder(mine);
    shop.Buy(never);
    shop.DownOrder(neverMine);
    EXPECT_TRUE(recorder.Deliver().empty());
    EXPECT_TRUE(log.HasInfo("订单已不在商店中"));
    EXPECT_FALSE(log.HasInfo("购买订单"));
    EXPECT_FALSE(log.HasInfo("下架订单"));
}

// The preset 7 survives listing, so both orders carry it. The second purchase of b finds nothing:
// a search by number would have sold a instead, adding another payment of 500.
TEST_F(ShopTest, TwoOrdersSharingASerialNumberAreToldApartByIdentity) {
    auto a = AntOrder::Creat(Colony(1, 1));
    auto b = AntOrder::Creat(Colony(2, 1));
    a->SerialId = b->SerialId = 7;
    shop.UpOrder(a);
    shop.UpOrder(b);
    shop.Buy(b);
    shop.Buy(b);
    EXPECT_EQ(recorder.Deliver(), (std::vector<std::string>{"money -100", "ant #0"}));
    EXPECT_EQ(shop.OtherOrders, (std::vector<OrderPtr>{a}));
}

TEST_F(ShopTest, WithdrawingGivesThePlayersGoodsBackAndNoCoins) {
    auto myBoxes = BreedingBoxOrder::CreatMyOrder(3, 10);
    auto myAnt = AntOrder::CreatMyOrder(Colony(1, 1));
    auto theirs = AntOrder::Creat(Colony(1, 1));
    // Naming the element type turns both kinds of order into the common base pointer, so one loop
    // can list them.
    for (const auto& o : std::vector<OrderPtr>{myBoxes, myAnt, theirs})
        shop.UpOrder(o);
    Engine::Log::Capture log;
    shop.DownOrder(myBoxes);
    shop.DownOrder(theirs);
    shop.DownOrder(myAnt);
    // The trader's order leaves the list without handing the player anything, so two lines come
    // from three withdrawals, and none of them is money.
    EXPECT_EQ(recorder.Deliver(), (std::vector<std::string>{"box 3x10", "ant #0"}));
    EXPECT_TRUE(shop.MyOrders.empty());
    EXPECT_TRUE(shop.OtherOrders.empty());
    EXPECT_TRUE(log.HasInfo("下架订单"));
}

// Closing pays the player 500 for the own order and nothing for the trader's. It does not touch
// the lists, so whoever calls it has to remove the order as well.
TEST_F(ShopTest, ClosingPaysOnlyThePlayer) {
    auto mine = AntOrder::CreatMyOrder(Colony(1, 1));
    auto theirs = AntOrder::Creat(Colony(1, 1));
    shop.UpOrder(mine);
    shop.UpOrder(theirs);
    Engine::Log::Capture log;
    shop.CloseOrder(mine);
    shop.CloseOrder(theirs);
    EXPECT_EQ(recorder.Deliver(), (std::vector<std::string>{"money +500"}));
    EXPECT_TRUE(log.HasInfo("成交订单0,价格500"));
    EXPECT_EQ(shop.MyOrders.size(), 1u); // the caller unlists
}

TEST_F(ShopTest, TypedQueriesKeepListOrder) {
    auto b1 = BreedingBoxOrder::Creat(1, 10);
    auto a1 = AntOrder::Creat(Colony(1, 1));
    auto b2 = BreedingBoxOrder::Creat(2, 10);
    auto a2 = AntOrder::Creat(Colony(2, 1));
    for (const auto& o : std::vector<OrderPtr>{b1, a1, b2, a2})
        shop.UpOrder(o);
    EXPECT_EQ(shop.GetAllOtherAntOrders(), (std::vector<std::shared_ptr<AntOrder>>{a1, a2}));
    EXPECT_EQ(shop.GetAllOtherBreedingBoxOrders(), (std::vector<std::shared_ptr<BreedingBoxOrder>>{b1, b2}));
    EXPECT_TRUE(shop.GetAllMyAntOrders().empty());
    EXPECT_TRUE(shop.GetAllMyBreedingBoxOrders().empty());
}

// Days add up across calls and each full seven runs a cycle: 6 then 7 make 13, one cycle with 6
// left over, while 14 in a single call runs two. Three calls of 3 make 9 and leave 2.
TEST_F(ShopTest, CyclesRunPerCompletedSevenDays) {
    struct Case {
        std::vector<int> steps;
        int cycles, timer;
    };
    const Case cases[] = {
        {{6}, 0, 6}, {{6, 7}, 1, 6}, {{7}, 1, 0}, {{14}, 2, 0}, {{3, 3, 3}, 1, 2}, {{0}, 0, 0},
    };
    for (const auto& c : cases) {
        SimpleShop fresh;
        fresh.Init();
        Engine::Log::Capture log;
        for (int d : c.steps)
            fresh.TimePassed(d);
        int cycles = 0;
        // The refresh line is logged once per cycle, so counting the lines that match it exactly
        // counts the cycles.
        for (const auto& line : log.Lines())
            cycles += line.text == "订单刷新" ? 1 : 0;
        EXPECT_EQ(cycles, c.cycles);
        EXPECT_EQ(fresh.timer(), c.timer);
    }
}

TEST_F(ShopTest, OpeningMarketHoldsTenBoxesAndOneColony) {
    SimpleShop fresh;
    fresh.InitOrder();
    ASSERT_EQ(fresh.OtherOrders.size(), 2u);
    auto box = std::dynamic_pointer_cast<BreedingBoxOrder>(fresh.OtherOrders[0]);
    auto ant = std::dynamic_pointer_cast<AntOrder>(fresh.OtherOrders[1]);
    // Guards the reads below: a cast to the wrong kind of order yields null.
    ASSERT_TRUE(box && ant);
    EXPECT_EQ(box->SerialId, 1);
    EXPECT_EQ(box->BreedingBoxTypeId, 1);
    EXPECT_EQ(box->Number, 10);
    EXPECT_EQ(box->Price, 3000);
    // Orders and the colony inside an order draw from the same counter. 0 is passed over, the box
    // lot gets 1, the colony 2 and the colony's order 3, which leaves 4 as the next number.
    EXPECT_EQ(ant->SerialId, 3);
    AntInfo expected = Colony(1, 1);
    expected.SerialId = 2;
    EXPECT_EQ(ant->Info, expected);
    EXPECT_EQ(ant->Price, 500);
    EXPECT_EQ(fresh.serialId(), 4);
    EXPECT_TRUE(fresh.MyOrders.empty());
    EXPECT_TRUE(fresh.TimePassedMessage.empty());
}

// Replays the shared source to know each draw: one fraction per open order (other traders'
// first, in list order), then a species per new colony and a type per new box lot.
TEST_F(ShopTest, WeeklyCycleDrawsInOrderAndReportsIt) {
    const std::vector<OrderPtr> theirs = {AntOrder::Creat(Colony(2, 1)), BreedingBoxOrder::Creat(5, 10),
                                          AntOrder::Creat(Colony(3, 1))};
    const std::vector<OrderPtr> mine = {AntOrder::CreatMyOrder(Colony(1, 1)),
                                        BreedingBoxOrder::CreatMyOrder(0, 3)};
    for (const auto& o : theirs)
        shop.UpOrder(o);
    for (const auto& o : mine)
        shop.UpOrder(o);
    const std::string theirNames[] = {"大头蚁", "大型平面巢", "小家蚁"};
    const std::string myLines[] = {"卖出日本弓背蚁，获得500金币", "卖出试管巢，获得300金币"};
    const std::string species[] = {"铺道蚁", "日本弓背蚁", "大头蚁", "小家蚁", "举腹蚁", "玉米毛蚁"};
    const std::string boxNames[] = {"试管巢",     "小型平面巢", "小型立体巢", "中型平面巢",
                                    "中型立体巢", "大型平面巢", "大型立体巢", "生态巢"};

    // A copy of the shared source in its present state: drawing from it does not advance the
    // original. It has to be taken before TimePassed, or the shop would already have used the
    // draws to be predicted.
    Engine::Random replay = Engine::Random::Shared();
    std::string report = "商店中已成交商品\n";
    std::vector<OrderPtr> leftTheirs, leftMine;
    std::vector<std::string> paid;
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        // A fraction below 0.5 completes the order, so its goods go into the report; otherwise the
        // order stays listed, in its old place among the rest.
        if (replay.NextDouble() < 0.5)
            report += theirNames[i] + "\n";
        else
            leftTheirs.push_back(theirs[i]);
    }
    report += "我成交的订单\n";
    for (std::size_t i = 0; i < mine.size(); ++i) {
        if (replay.NextDouble() < 0.5) {
            report += myLines[i] + "\n";
            // Completed orders of the player are paid at the listed price, here 500 for the colony
            // and 3 times 100 for the box lot. Traders' orders add no payment line.
            paid.push_back("money +" + std::to_string(mine[i]->Price));
        } else {
            leftMine.push_back(mine[i]);
        }
    }
    report += "新上架商品\n";
    // New goods are drawn after all the completions, three species out of 6 and then three box
    // types out of 8. With five open orders a week therefore uses 5 + 6 = 11 draws, and goods
    // listed this week cannot be sold in it.
    for (int i = 0; i < 3; ++i)
        report += species[replay.NextBelow(6)] + "\n";
    for (int i = 0; i < 3; ++i)
        report += boxNames[replay.NextBelow(8)] + "\n";

    shop.TimePassed(7);
    EXPECT_EQ(shop.TimePassedMessage, report);
    EXPECT_EQ(recorder.Deliver(), paid);
    EXPECT_EQ(shop.MyOrders, leftMine);
    // Three colonies and three box lots are appended behind the traders' orders that did not sell;
    // the next check confirms that those keep the front of the list in their old sequence.
    ASSERT_EQ(shop.OtherOrders.size(), leftTheirs.size() + 6);
    EXPECT_TRUE(std::equal(leftTheirs.begin(), leftTheirs.end(), shop.OtherOrders.begin()));

    // The new orders: three single-queen colonies first, then three lots of ten boxes, all numbered.
    for (std::size_t i = leftTheirs.size(); i < shop.OtherOrders.size(); ++i) {
        const auto& o = shop.OtherOrders[i];
        EXPECT_FALSE(o->OwnerIsPlayer);
        EXPECT_NE(o->SerialId, 0);
        // The first three new places hold colonies and the remaining three hold box lots, the same
        // sequence in which their draws were made.
        const bool isAnt = i < leftTheirs.size() + 3;
        if (isAnt) {
            auto a = std::dynamic_pointer_cast<AntOrder>(o);
            ASSERT_TRUE(a);
            EXPECT_EQ(a->Info.QueenNumber, 1);
            // With one queen and no workers the price is the species' queen price alone.
            EXPECT_EQ(a->Price, ants.GetRaceInfo(a->Info.TypeId)->QueenPrice);
        } else {
            auto b = std::dynamic_pointer_cast<BreedingBoxOrder>(o);
            ASSERT_TRUE(b);
            EXPECT_EQ(b->Number, 10);
            EXPECT_EQ(b->Price, 10 * boxes.GetPrice(b->BreedingBoxTypeId));
        }
    }
    EXPECT_EQ(Engine::Random::Shared().NextRaw(), replay.NextRaw()); // no draw more, no draw less
}

// A big market completes exactly the orders the draws pick, keeps the others in their order,
// and pays and reports the completed ones in list order, as removing them one by one did.
TEST_F(ShopTest, ABigWeekCompletesTheDrawnOrdersAndKeepsTheRestInOrder) {
    std::vector<OrderPtr> theirs, mine;
    // Mixes kinds, types and amounts so that neighbouring orders differ. For i = 4 the trader
    // offers a colony of species 4 with one queen, and the player lists five boxes of type 4.
    for (int i = 0; i < 1500; ++i) {
        theirs.push_back(i % 3 == 0 ? OrderPtr(BreedingBoxOrder::Creat(i % 8, 10))
                                    : OrderPtr(AntOrder::Creat(Colony(i % 6, 1))));
        mine.push_back(i % 2 == 0 ? OrderPtr(BreedingBoxOrder::CreatMyOrder(i % 8, 1 + i % 10))
                                  : OrderPtr(AntOrder::CreatMyOrder(Colony(i % 6, 1, i % 50))));
        theirs.back()->SerialId = mine.back()->SerialId = 7; // shared numbers: identity decides
    }
    // Filled directly rather than through UpOrder, so listing plays no part in the result.
    shop.OtherOrders = theirs;
    shop.MyOrders = mine;

    Engine::Random replay = Engine::Random::Shared();
    std::vector<OrderPtr> leftTheirs, leftMine;
    std::vector<std::string> paid;
    std::string report = "商店中已成交商品\n";
    for (const auto& o : theirs) {
        // The expected text comes from the shop's own message method, since this test is about
        // which orders complete and in what sequence; the wording is checked against fixed strings
        // elsewhere.
        if (replay.NextDouble() < 0.5)
            report += shop.GetCompleteOrderMessage(*o) + "\n";
        else
            leftTheirs.push_back(o);
    }
    report += "我成交的订单\n";
    for (const auto& o : mine) {
        if (replay.NextDouble() < 0.5) {
            report += shop.GetCompleteOrderMessage(*o) + "\n";
            paid.push_back("money +" + std::to_string(o->Price));
        } else {
            leftMine.push_back(o);
        }
    }

    // Runs the completion step alone, without the new listings, so the report ends after the
    // player's section.
    shop.CompleteOrder();
    EXPECT_EQ(shop.TimePassedMessage, report);
    EXPECT_EQ(shop.OtherOrders, leftTheirs);
    EXPECT_EQ(shop.MyOrders, leftMine);
    EXPECT_EQ(recorder.Deliver(), paid);
    // Equal next values show that the 3000 orders used 3000 draws, no more and no fewer.
    EXPECT_EQ(Engine::Random::Shared().NextRaw(), replay.NextRaw());
}

// Screens may hand the market the list's own element. Buying or withdrawing it acts on that very
// order, the first as well as the last, and never reads it after it left the list.
TEST_F(ShopTest, TheListsOwnElementIsBoughtOrWithdrawnItself) {
    struct Case {
        bool mine, withdraw;
        std::size_t index;
        std::vector<std::string> delivered;
        std::string logLine;
    };
    // The colony carries number 2 and its order number 10, so the goods line shows the first and
    // the log line the second. Withdrawing a trader's order is logged as well, though it delivers
    // nothing.
    const Case cases[] = {
        {false, false, 0, {"money -500", "ant #2"}, "购买订单10,价格500"},
        {false, false, 1, {"money -3000", "box 1x10"}, "购买订单11,价格3000"},
        {true, true, 0, {"ant #2"}, "下架订单10,价格500"},
        {true, true, 1, {"box 1x10"}, "下架订单11,价格3000"},
        {false, true, 0, {}, "下架订单10,价格500"},
        {false, true, 1, {}, "下架订单11,价格3000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mine) + std::to_string(c.withdraw) + std::to_string(c.index));
        SimpleShop market;
        AntInfo colony = Colony(1, 1);
        colony.SerialId = 2;
        OrderPtr ant = c.mine ? OrderPtr(AntOrder::CreatMyOrder(colony)) : OrderPtr(AntOrder::Creat(colony));
        OrderPtr box = c.mine ? OrderPtr(BreedingBoxOrder::CreatMyOrder(1, 10))
                              : OrderPtr(BreedingBoxOrder::Creat(1, 10));
        ant->SerialId = 10;
        box->SerialId = 11;
        market.UpOrder(ant);
        market.UpOrder(box);
        ant.reset(); // the list holds the only reference, as with orders the market made itself
        box.reset();
        auto& list = c.mine ? market.MyOrders : market.OtherOrders;
        // Addresses are noted beforehand because the chosen order may be destroyed once it leaves
        // the list; later they are compared and not followed.
        const OrderBase* chosen = list[c.index].get();
        const OrderBase* other = list[1 - c.index].get();

        Engine::Log::Capture log;
        // The argument is the slot in the list, not a separate pointer. Removing index 0 shifts
        // the neighbour into that slot, and removing index 1 ends the list before it, so a read
        // through the slot afterwards would meet the wrong order or none.
        if (c.withdraw)
            market.DownOrder(list[c.index]);
        else
            market.Buy(list[c.index]);
        EXPECT_EQ(recorder.Deliver(), c.delivered);
        EXPECT_TRUE(log.HasInfo(c.logLine));
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].get(), other);
        EXPECT_NE(list[0].get(), chosen);
    }
}

TEST_F(ShopTest, EachCycleReportsOnlyItself) {
    shop.TimePassed(14);
    const std::string message = shop.TimePassedMessage;
    EXPECT_EQ(message.rfind("商店中已成交商品\n", 0), 0u);
    // Fourteen days run two cycles in one call. Searching from position 1 skips the heading at the
    // start, so a second hit would mean that the first cycle's report was still in the text.
    EXPECT_EQ(message.find("商店中已成交商品", 1), std::string::npos);
    EXPECT_NE(message.find("我成交的订单\n"), std::string::npos);
    EXPECT_NE(message.find("新上架商品\n"), std::string::npos);
}

TEST_F(ShopTest, ListingsEventuallyAllSellAndPayTheirPrices) {
    for (int i = 0; i < 4; ++i)
        shop.UpOrder(BreedingBoxOrder::CreatMyOrder(i, 1));
    long long received = 0;
    // A lot sells in a given week with an even chance, so forty weeks leave practically none
    // unsold; the limit also ends the loop should the list never empty.
    for (int week = 0; week < 40 && !shop.MyOrders.empty(); ++week) {
        shop.TimePassed(7);
        // Nothing is bought or withdrawn here, so the lines are payments of the form "money +300";
        // the seven characters before the digits are cut off.
        for (const auto& line : recorder.Deliver())
            received += std::stoll(line.substr(7));
    }
    EXPECT_TRUE(shop.MyOrders.empty());
    // One box each of types 0 to 3, at 100, 300, 300 and 1000.
    EXPECT_EQ(received, 100 + 300 + 300 + 1000);
}

} // namespace
} // namespace MarketTest

namespace MarketTest {
namespace {

// Loaded orders may name a species or box type the catalogues do not have: the report then has
// an empty name, and nothing breaks.
TEST_F(ShopTest, CompletionLinesNameTheGoodsOrNothingForUnknownKeys) {
    struct Case {
        OrderPtr order;
        std::string line;
    };
    auto unknownMine = AntOrder::CreatMyOrder(Colony(99, 1));
    // Set by hand, since the catalogue has no species 99 to price it from; the line must show this
    // stored price.
    unknownMine->Price = 70;
    // A trader's order gives just the name of the goods, while the player's own also tells the
    // coins received. With an unknown key the name is empty and the rest of the sentence stays, as
    // in the last row.
    const Case cases[] = {
        {AntOrder::Creat(Colony(2, 1)), "大头蚁"},
        {BreedingBoxOrder::Creat(7, 1), "生态巢"},
        {AntOrder::CreatMyOrder(Colony(1, 1)), "卖出日本弓背蚁，获得500金币"},
        {BreedingBoxOrder::CreatMyOrder(0, 3), "卖出试管巢，获得300金币"},
        {AntOrder::Creat(Colony(99, 1)), ""},
        {BreedingBoxOrder::Creat(-1, 1), ""},
        {unknownMine, "卖出，获得70金币"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shop.GetCompleteOrderMessage(*c.order), c.line);
}

} // namespace
} // namespace MarketTest
