// SPDX-License-Identifier: GPL-3.0-or-later
// The market screen over the real layouts and a new game's market: what it shows on opening,
// buying with enough and too few coins, withdrawing the player's own lot, and the bottom bar.
#include <gtest/gtest.h>

#include "Common/Utils/Runtime/StringUtility.h"
#include "Engine/UI/Toggle.h"
#include "Game/Event/BreedingBox/ListingBreedingBoxEventArgs.h"
#include "Game/Event/Time/TimePassedEventArgs.h"
#include "Game/GameFunction/Avatar/AvatarManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"
#include "Game/GameFunction/Shop/BaseShop.h"
#include "Game/GameFunction/Shop/ShopManager.h"
#include "Game/Support/TradingWorld.h"
#include "Game/UI/UIForm/BottomUIForm.h"
#include "Game/UI/UIForm/Shop/MyBreedingBoxOrderItem.h"
#include "Game/UI/UIForm/Shop/MyBreedingBoxOrderItemManager.h"
#include "Game/UI/UIForm/Shop/MyOrderUI.h"
#include "Game/UI/UIForm/Shop/OtherAntOrderItem.h"
#include "Game/UI/UIForm/Shop/OtherAntOrderItemManager.h"
#include "Game/UI/UIForm/Shop/OtherBreedingBoxOrderItem.h"
#include "Game/UI/UIForm/Shop/OtherBreedingBoxOrderItemManager.h"
#include "Game/UI/UIForm/Shop/OtherOrderUI.h"
#include "Game/UI/UIForm/Shop/ShopUIForm.h"

namespace {

using namespace Game::UI;
using Game::GameFunction::Avatar::AvatarManager;
using Game::GameFunction::Shop::ShopManager;
using TradingTest::TradingWorld;

// Works the market screen through its toggles and buttons and compares what it shows with the
// shop's own orders and the player's money. The constructor lets a week pass, so the shop has
// orders before a test opens the screen. OpenShop, Tab and Click lead to one of the lists, and the
// row getters read what is shown at that moment. Their results are snapshots, so the tests read
// the rows again after a purchase, a withdrawal or a change of tab.
class MarketScreenTest : public ::testing::Test, public TradingWorld {
  protected:
    // A week on, the market holds several orders of each kind.
    MarketScreenTest() {
        Fire(Game::Event::TimePassedEventArgs::Creat(7));
        Frames(10);
    }
    Game::GameFunction::Shop::BaseShop& Shop() { return *Function<ShopManager>()->shop(); }
    AvatarManager& Purse() { return *Function<AvatarManager>(); }

    ShopUIForm* OpenShop() {
        ShopUIForm* form = Open<ShopUIForm>("Dialog");
        Frames(2); // the list waits one frame before its rows
        return form;
    }
    // A null manager, or one whose object is hidden at any level, gives an empty list, so rows on
    // a tab that is not shown do not count. Row has to be named by the caller; Manager is deduced.
    template <class Row, class Manager> std::vector<Row*> Rows(Manager* manager) {
        return manager && manager->Object()->ActiveInHierarchy() ? ShownRows<Row>(manager->itemRoot)
                                                                 : std::vector<Row*>{};
    }
    std::vector<OtherAntOrderItem*> OtherAnts(ShopUIForm* f) {
        return Rows<OtherAntOrderItem>(f->otherOrderUI->otherAnt);
    }
    std::vector<OtherBreedingBoxOrderItem*> OtherBoxes(ShopUIForm* f) {
        return Rows<OtherBreedingBoxOrderItem>(f->otherOrderUI->otherBreedingBoxManager);
    }
    std::vector<MyBreedingBoxOrderItem*> MyBoxes(ShopUIForm* f) {
        return Rows<MyBreedingBoxOrderItem>(f->myOrderUI->myBreedingBoxManager);
    }
    // Switches the toggle directly, without a pointer, then runs two frames because a list waits
    // one frame before it makes its rows.
    void Click(Engine::UI::Toggle* toggle) {
        toggle->SetIsOn(true);
        Frames(2);
    }
    // Only "MyOrdersTab" is looked up among the owner tabs; any other name is taken as a kind tab.
    // The name becomes a std::string first, because == on two char pointers would compare
    // addresses. An unknown path gives null.
    Engine::UI::Toggle* Tab(ShopUIForm* f, const char* name) {
        auto* node =
            f->Object()->Find(std::string("Panel/Window/") +
                              (std::string(name) == "MyOrdersTab" ? "OwnerTabs/" : "KindTabs/") + name);
        return node ? node->GetComponent<Engine::UI::Toggle>() : nullptr;
    }
};

TEST_F(MarketScreenTest, OpensOnOtherTradersColoniesWithTheBottomBarClosedUntilItCloses) {
    Open<BottomUIForm>("Default");
    ShopUIForm* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // Opening the market closes the bar that was open before it; the bar returns once the market
    // has closed and settled.
    EXPECT_EQ(Count<BottomUIForm>(), 0u);

    const auto orders = Shop().GetAllOtherAntOrders();
    auto rows = OtherAnts(shop);
    // The sizes must agree before the loop, which uses the row's index to read the orders.
    ASSERT_EQ(rows.size(), orders.size());
    ASSERT_FALSE(rows.empty());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Compares the order objects themselves, so the rows must hold the shop's own orders in
        // the shop's sequence.
        EXPECT_EQ(rows[i]->Order(), orders[i]);
        // With 2 queens and 15 workers the row reads "2后15工".
        EXPECT_EQ(Text(rows[i]->DesText), std::to_string(orders[i]->Info.QueenNumber) + "后" +
                                              std::to_string(orders[i]->Info.WorkerNumber) + "工");
        EXPECT_FALSE(Text(rows[i]->NameText).empty());
    }
    EXPECT_FALSE(shop->myOrderUI->Object()->ActiveSelf());

    // Move to the player's boxes, close, reopen: back on other traders' colonies.
    Click(Tab(shop, "MyOrdersTab"));
    Click(Tab(shop, "BreedingBoxTab"));
    // Active in the hierarchy means that both clicks took effect: the player's side is shown, and
    // within it the box list.
    EXPECT_TRUE(shop->myOrderUI->myBreedingBoxManager->Object()->ActiveInHierarchy());
    shop->Close();
    Settle();
    EXPECT_EQ(Count<ShopUIForm>(), 0u);
    EXPECT_EQ(Count<BottomUIForm>(), 1u);

    shop = OpenShop();
    // A reopened screen starts from its first tabs and not from those it was closed on.
    EXPECT_TRUE(shop->OtherToggle->IsOn());
    EXPECT_TRUE(shop->AntToggle->IsOn());
    EXPECT_EQ(OtherAnts(shop).size(), orders.size());
}

TEST_F(MarketScreenTest, BoxRowsShowTheLotAndItsShortPrice) {
    ShopUIForm* shop = OpenShop();
    Click(Tab(shop, "BreedingBoxTab"));
    const auto orders = Shop().GetAllOtherBreedingBoxOrders();
    auto rows = OtherBoxes(shop);
    ASSERT_EQ(rows.size(), orders.size());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(Text(rows[0]->DesText), std::to_string(orders[0]->Number));
    // The row shows the price as the shared shortening helper writes it, so the expected text is
    // built with the same call.
    EXPECT_EQ(Text(rows[0]->PriceText), Common::Utils::StringUtility::DigitalSimplify(orders[0]->Price));
}

// Coins equal to the price are enough; one coin fewer is refused with the row kind's text.
TEST_F(MarketScreenTest, BuysWithEnoughCoinsAndRefusesWithFewer) {
    // A case takes boxes or colonies, sets the purse shortBy coins below the price, and expects
    // the refusal text. A null refusal means that the purchase goes through.
    struct Case {
        bool boxes;
        int shortBy;
        const char* refusal;
    };
    const Case cases[] = {
        {false, 0, nullptr},
        {false, 1, "金币不足，无法购买"},
        {true, 0, nullptr},
        {true, 1, "金币不足，无法购买,可通过售出仓库中的道具获得金币"},
    };
    // The cases share one world, so an order bought in one is gone from the next. That is why
    // serials, price and purse are taken afresh on each turn.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.boxes ? "boxes" : "colony") + " short by " + std::to_string(c.shortBy));
        ShopUIForm* shop = OpenShop();
        if (c.boxes) Click(Tab(shop, "BreedingBoxTab"));
        // Reads the rows anew on each call, so the same lambda serves for the list before and
        // after the purchase.
        auto serials = [&] {
            std::vector<std::int32_t> out;
            if (c.boxes)
                for (auto* r : OtherBoxes(shop))
                    out.push_back(r->SerialId());
            else
                for (auto* r : OtherAnts(shop))
                    out.push_back(r->SerialId());
            return out;
        };
        const auto before = serials();
        ASSERT_FALSE(before.empty());
        Engine::UI::Button* buy = c.boxes ? OtherBoxes(shop)[0]->BuyButton : OtherAnts(shop)[0]->BuyButton;
        // The price has to be read before the purchase, which takes this first row off the list.
        const int price = c.boxes ? OtherBoxes(shop)[0]->Order()->Price : OtherAnts(shop)[0]->Order()->Price;
        // At a price of 120, shortBy 0 leaves 120 coins and the purchase ends at 0; shortBy 1
        // leaves 119, and the refusal must leave those 119 untouched.
        Purse().SetMoney(price - c.shortBy);
        // Empties the record so that a refusal from an earlier case is not counted in this one.
        Notices.clear();

        // The press only brings up the question; the purchase waits for Confirm.
        buy->Press();
        Frames(2);
        ASSERT_NE(TopDialog(), nullptr);
        EXPECT_EQ(Text(TopDialog()->TitleText), "购买商品");
        EXPECT_EQ(Text(TopDialog()->ContentText), c.boxes ? "即将购买繁殖箱商品" : "即将购买蚂蚁商品");
        Confirm();

        if (c.refusal) {
            ASSERT_EQ(Notices.size(), 1u);
            EXPECT_EQ(Notices[0].Title, "购买失败");
            EXPECT_EQ(Notices[0].Content, c.refusal);
            // The 1 stands for shortBy, which is 1 in both refused cases.
            EXPECT_EQ(Purse().Money(), price - 1);
            EXPECT_EQ(serials(), before);
        } else {
            EXPECT_TRUE(Notices.empty());
            EXPECT_EQ(Purse().Money(), 0);
            // Serials 5, 8, 9 must become 8, 9: the first row goes and the others keep their
            // order.
            EXPECT_EQ(serials(), std::vector<std::int32_t>(before.begin() + 1, before.end()));
            // Switching kinds and back rebuilds the list from the market, still without it.
            Click(Tab(shop, c.boxes ? "AntToggle" : "BreedingBoxTab"));
            Click(Tab(shop, c.boxes ? "BreedingBoxTab" : "AntToggle"));
            EXPECT_EQ(serials(), std::vector<std::int32_t>(before.begin() + 1, before.end()));
        }
        // Closed and settled, so that the next case opens the screen afresh on the colonies, which
        // the colony cases count on.
        shop->Close();
        Settle();
    }
}

TEST_F(MarketScreenTest, CancellingAPurchaseSendsNothing) {
    ShopUIForm* shop = OpenShop();
    const std::size_t before = OtherAnts(shop).size();
    const int money = Purse().Money();
    // Stops at the question and cancels it; the row count and the money must both be as they were
    // before.
    OtherAnts(shop)[0]->BuyButton->Press();
    Frames(2);
    Cancel();
    EXPECT_EQ(OtherAnts(shop).size(), before);
    EXPECT_EQ(Purse().Money(), money);
}

TEST_F(MarketScreenTest, WithdrawingAListedBoxLotHidesItsRowAndReturnsTheBoxes) {
    auto& boxes = Function<Game::GameFunction::Inventory::InventoryManager>()->BreedingBoxMap();
    ASSERT_NE(boxes.Find(1), nullptr);
    // The count is copied out, while boxes stays a reference to the live map, so the check at the
    // end compares the map's later state with this number.
    const int owned = *boxes.Find(1);
    // Puts the whole stock of kind 1 up for sale in one lot, which is why the row shows the full
    // count.
    Fire(Game::Event::ListingBreedingBoxEventArgs::Creat(1, owned));
    Frames(2);
    ASSERT_EQ(Shop().GetAllMyBreedingBoxOrders().size(), 1u);

    ShopUIForm* shop = OpenShop();
    Click(Tab(shop, "MyOrdersTab"));
    EXPECT_FALSE(shop->otherOrderUI->Object()->ActiveSelf());
    Click(Tab(shop, "BreedingBoxTab"));
    auto rows = MyBoxes(shop);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Text(rows[0]->DesText), std::to_string(owned));

    rows[0]->DownOrderButton->Press();
    Frames(2);
    ASSERT_NE(TopDialog(), nullptr);
    EXPECT_EQ(Text(TopDialog()->TitleText), "下架商品");
    EXPECT_EQ(Text(TopDialog()->ContentText), "即将下架繁殖箱商品");
    Confirm();
    EXPECT_TRUE(MyBoxes(shop).empty());
    EXPECT_TRUE(Shop().GetAllMyBreedingBoxOrders().empty());
    // The entry is looked up again instead of keeping the earlier pointer, since listing and
    // withdrawing both change the stock.
    ASSERT_NE(boxes.Find(1), nullptr);
    EXPECT_EQ(*boxes.Find(1), owned);
}

// Two rows with one serial number: a purchase hides the first shown one only.
TEST_F(MarketScreenTest, RemovingASerialHidesOnlyTheFirstShownRowWithIt) {
    auto orders = Shop().GetAllOtherAntOrders();
    ASSERT_GE(orders.size(), 2u);
    // Writes through to the shop's own order, and does so before the screen opens, so that the
    // rows are built with the doubled serial.
    orders[1]->SerialId = orders[0]->SerialId;
    ShopUIForm* shop = OpenShop();
    shop->otherOrderUI->otherAnt->RemoveOrderItem(orders[0]->SerialId);
    auto rows = OtherAnts(shop);
    // With serials 7, 7, 9 a single row goes and 7, 9 stay. The twins cannot be told apart by
    // serial, so the next check compares the order itself.
    ASSERT_EQ(rows.size(), orders.size() - 1);
    EXPECT_EQ(rows[0]->Order(), orders[1]);
}

} // namespace
