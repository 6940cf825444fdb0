// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Game/Event/Ant/AntAddToInventoryEventArgs.h"
#include "Game/Event/Ant/ListingAntEventArgs.h"
#include "Game/Event/Ant/PlaceAntEventArgs.h"
#include "Game/Event/BreedingBox/BreedingBoxAddToInventoryEventArgs.h"
#include "Game/Event/BreedingBox/ListingBreedingBoxEventArgs.h"
#include "Game/Event/Inventory/InventoryItemAddEventArgs.h"
#include "Game/Event/Inventory/InventoryItemRemoveEventArgs.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/Avatar/AvatarManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"
#include "Game/Support/ColonyWorld.h"
#include "Game/Support/EventRecorder.h"

namespace ColonyTest {
namespace {

using Ant::AntInfo;
using TestSupport::EventRecorder;

// Checks what the warehouse holds and what it hands on: colonies grouped by species, boxes counted
// by type, and items. Each test starts in a new game whose first events have been delivered.
// Changes are made either by direct calls or by events, and events need a Frame() before their
// effect can be read. An EventRecorder collects the market orders and other events that the
// warehouse and its items send out.
class InventoryTest : public ColonyWorld {
  protected:
    void SetUp() override {
        ColonyWorld::SetUp();
        EnterGame();
        Frame();
    }
    Inventory::InventoryManager& inventory() { return Get<Inventory::InventoryManager>(); }
    // Returns the types in the map's own order, which is neither sorted nor strictly the order of
    // adding, so tests can check slot reuse.
    std::vector<int> BoxKeys() {
        std::vector<int> keys;
        for (const auto& entry : inventory().BreedingBoxMap())
            keys.push_back(entry.first);
        return keys;
    }
};

TEST_F(InventoryTest, NewGameHoldsTheStartingColonyAndTenBoxes) {
    ASSERT_EQ(inventory().AntMap().Count(), 1u);
    const auto* colonies = inventory().AntMap().Find(1);
    ASSERT_NE(colonies, nullptr);
    ASSERT_EQ(colonies->size(), 1u);
    EXPECT_EQ((*colonies)[0], (AntInfo{.TypeId = 1, .QueenNumber = 1}));
    ASSERT_EQ(inventory().BreedingBoxMap().Count(), 1u);
    EXPECT_EQ(*inventory().BreedingBoxMap().Find(1), 10);
    EXPECT_TRUE(inventory().items().empty());
}

TEST_F(InventoryTest, RemoveAntMatchesTheWholeRecordAndOnlyTheFirst) {
    const AntInfo twin{.TypeId = 2, .QueenNumber = 1, .WorkerNumber = 3, .SerialId = 4, .Time = 14};
    inventory().AddAnt(twin);
    inventory().AddAnt(twin);
    AntInfo older = twin;
    older.Time = 21;
    // older differs from the stored twins in Time alone, and that is enough for no match: both
    // twins stay.
    EXPECT_FALSE(inventory().RemoveAnt(older));
    EXPECT_EQ(inventory().AntMap().Find(2)->size(), 2u);
    EXPECT_TRUE(inventory().RemoveAnt(twin));
    EXPECT_EQ(inventory().AntMap().Find(2)->size(), 1u);
    EXPECT_TRUE(inventory().RemoveAnt(twin));
    // The species list stays, empty.
    ASSERT_NE(inventory().AntMap().Find(2), nullptr);
    EXPECT_TRUE(inventory().AntMap().Find(2)->empty());
    Engine::Log::Capture log;
    EXPECT_FALSE(inventory().RemoveAnt(AntInfo{.TypeId = 5}));
    // The removal is logged even though species 5 has no list and nothing was removed, so this log
    // line does not prove a removal.
    EXPECT_TRUE(log.HasInfo("移除5"));
}

TEST_F(InventoryTest, PlacingWithAnUnheldBoxTypeKeepsTheColony) {
    // Cabinet 0, box type 4. Only type 1 is held, so the request must take neither the colony nor
    // any box.
    events.Fire(nullptr, Game::Event::PlaceAntEventArgs::Creat(AntInfo{.TypeId = 1, .QueenNumber = 1}, 0, 4));
    Frame();
    EXPECT_EQ(inventory().AntMap().Find(1)->size(), 1u);
    EXPECT_EQ(BoxKeys(), std::vector<int>{1});
    EXPECT_EQ(*inventory().BreedingBoxMap().Find(1), 10);
}

TEST_F(InventoryTest, BoxCountsLeaveTheMapAtZeroAndTheSlotIsReused) {
    inventory().StorageBreedingBox(3, 2);
    inventory().StorageBreedingBox(5, 1);
    EXPECT_EQ(BoxKeys(), (std::vector<int>{1, 3, 5}));
    Engine::Log::Capture log;
    // Two held minus two used is zero, and the key goes with the last box; no entry with a count
    // of 0 remains.
    inventory().UseBreedingBox(3, 2);
    EXPECT_TRUE(log.HasInfo("移除盒子3，2个"));
    EXPECT_EQ(BoxKeys(), (std::vector<int>{1, 5}));
    // A type added after a removal takes the removed type's place.
    inventory().StorageBreedingBox(7, 4);
    EXPECT_TRUE(log.HasInfo("添加盒子7，4个"));
    EXPECT_EQ(BoxKeys(), (std::vector<int>{1, 7, 5}));
    EXPECT_EQ(*inventory().BreedingBoxMap().Find(7), 4);
    // Using a type that is not held changes nothing.
    inventory().UseBreedingBox(6, 1);
    EXPECT_EQ(BoxKeys(), (std::vector<int>{1, 7, 5}));
    // Counts saturate instead of wrapping.
    inventory().StorageBreedingBox(7, std::numeric_limits<int>::max());
    EXPECT_EQ(*inventory().BreedingBoxMap().Find(7), std::numeric_limits<int>::max());
    // Using a negative number amounts to adding. Negating the smallest int does not fit in an int,
    // so the sum must be worked out in a wider type or clamped to stay at the maximum.
    inventory().UseBreedingBox(7, std::numeric_limits<int>::min());
    EXPECT_EQ(*inventory().BreedingBoxMap().Find(7), std::numeric_limits<int>::max());
}

// A box listing holds the boxes really taken out, at most a lot of ten; none held lists nothing.
TEST_F(InventoryTest, ListingBoxesOffersOnlyWhatIsHeld) {
    struct Case {
        int held, asked, listed, left;
    };
    // Listed is the smallest of held, asked and 10, but not below 0; left is held minus listed.
    // With 30 held and 15 asked, 10 are listed and 20 stay. Asking for -4 lists nothing and must
    // not add boxes.
    const Case cases[] = {{3, 10, 3, 0}, {12, 10, 10, 2}, {10, 10, 10, 0}, {30, 15, 10, 20},
                          {0, 10, 0, 0}, {5, 0, 0, 5},    {5, -4, 0, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + "/" + std::to_string(c.asked));
        // Clears what the previous row left, since all rows share one warehouse.
        inventory().BreedingBoxMap().Remove(2);
        if (c.held > 0) inventory().StorageBreedingBox(2, c.held);
        // Created anew for each row, so the order counts below start from zero.
        EventRecorder recorded(events);
        events.Fire(nullptr, Game::Event::ListingBreedingBoxEventArgs::Creat(2, c.asked));
        Frame();
        EXPECT_EQ(inventory().BreedingBoxCount(2), c.left);
        // A type with no boxes left must be absent from the map, not present with a zero.
        EXPECT_EQ(inventory().BreedingBoxMap().Find(2) != nullptr, c.left > 0);
        if (c.listed == 0) {
            EXPECT_TRUE(recorded.BoxOrders.empty());
            continue;
        }
        ASSERT_EQ(recorded.BoxOrders.size(), 1u);
        EXPECT_EQ(recorded.BoxOrders[0]->BreedingBoxTypeId, 2);
        EXPECT_EQ(recorded.BoxOrders[0]->Number, c.listed);
        // The price is for the whole lot at 300 a box: 3 boxes cost 900.
        EXPECT_EQ(recorded.BoxOrders[0]->Price, c.listed * 300);
        EXPECT_TRUE(recorded.BoxOrders[0]->OwnerIsPlayer);
    }
}

// Screens may hand the warehouse its own element. Listing it offers that very colony (the first
// as well as the last of its list), and adding a copy of a held colony adds that colony.
TEST_F(InventoryTest, TheWarehousesOwnElementIsListedItself) {
    const AntInfo a{.TypeId = 2, .QueenNumber = 1, .SerialId = 11};
    const AntInfo b{.TypeId = 2, .QueenNumber = 2, .WorkerNumber = 30, .SerialId = 12};
    for (std::size_t index : {0u, 1u}) {
        SCOPED_TRACE(index);
        inventory().AntMap().Find(1)->clear();
        inventory().AntMap().Remove(2);
        inventory().AddAnt(a);
        inventory().AddAnt(b);
        EventRecorder recorded(events);
        auto& list = *inventory().AntMap().Find(2);
        // A copy is needed for the comparison. Listing removes the element, and with index 0
        // colony b moves into its place, so list[0] would then read as b.
        const AntInfo chosen = list[index];
        inventory().ListingAnt(list[index]);
        Frame();
        ASSERT_EQ(recorded.AntOrders.size(), 1u);
        EXPECT_EQ(recorded.AntOrders[0]->Info, chosen);
        EXPECT_EQ(recorded.AntOrders[0]->Price, Get<Ant::AntManager>().GetPrice(chosen));
        ASSERT_EQ(inventory().AntMap().Find(2)->size(), 1u);
        // The other colony must remain: b after listing index 0, a after listing index 1.
        EXPECT_EQ((*inventory().AntMap().Find(2))[0], index == 0 ? b : a);
    }
    // Adding the list's own element grows the list it lives in.
    auto& list = *inventory().AntMap().Find(2);
    // With no spare capacity, the next insertion has to move the list to new storage while its
    // argument still refers to the old one. Without this line the case might not be reached.
    list.shrink_to_fit();
    inventory().AddAnt(list.back());
    ASSERT_EQ(inventory().AntMap().Find(2)->size(), 2u);
    EXPECT_EQ((*inventory().AntMap().Find(2))[1], (*inventory().AntMap().Find(2))[0]);
    // The argument again lies inside the list being changed. The two colonies are equal, so the
    // first match is erased and the element referred to shifts during the call.
    EXPECT_TRUE(inventory().RemoveAnt(inventory().AntMap().Find(2)->back()));
    EXPECT_EQ(inventory().AntMap().Find(2)->size(), 1u);
}

TEST_F(InventoryTest, ItemsAddUpAndLeaveAtZero) {
    events.Fire(nullptr, Game::Event::InventoryItemAddEventArgs::Creat(4, 2));
    events.Fire(nullptr, Game::Event::InventoryItemAddEventArgs::Creat(9, 1));
    events.Fire(nullptr, Game::Event::InventoryItemAddEventArgs::Creat(4, 3));
    Frame();
    ASSERT_EQ(inventory().items().size(), 2u);
    EXPECT_EQ(inventory().items()[0].Id, 4);
    // The two additions for id 4 join into one entry, 2 + 3 = 5, in the place of the first.
    EXPECT_EQ(inventory().items()[0].Number, 5);
    // The event carries just an id and a number, so the entry has no description yet.
    EXPECT_FALSE(inventory().items()[0].Info.has_value());
    events.Fire(nullptr, Game::Event::InventoryItemRemoveEventArgs::Creat(4, 5));
    // Id 7 is not held; removing it must neither create an entry nor touch id 9.
    events.Fire(nullptr, Game::Event::InventoryItemRemoveEventArgs::Creat(7, 1));
    Frame();
    ASSERT_EQ(inventory().items().size(), 1u);
    EXPECT_EQ(inventory().items()[0].Id, 9);
}

TEST_F(InventoryTest, UsingAnItemTurnsItIntoItsKind) {
    EventRecorder recorded(events);
    // These items stand alone, outside the warehouse. Used() lowers their own number and fires
    // events according to the kind in Info.
    Inventory::InventoryItem boxes(1, 5);
    boxes.Info = Inventory::InventoryInfo{"盒子", Inventory::InventoryItemType::BreedingBox, 3};
    boxes.Used(2);
    EXPECT_EQ(boxes.Number, 3);
    Inventory::InventoryItem colonies(2, 3);
    colonies.Info = Inventory::InventoryInfo{"蚁群", Inventory::InventoryItemType::Ant, 0};
    colonies.Used(2);
    Inventory::InventoryItem coins(3, 3);
    coins.Info = Inventory::InventoryInfo{"金币", Inventory::InventoryItemType::Money, 250};
    coins.Used(2);
    Frame();
    // Two boxes go out as one event with a count, two colonies as one event each, and two coin
    // items as a single sum, 2 * 250 = 500. That sum brings the purse from 5000 to 5500.
    EXPECT_EQ(recorded.Lines, (std::vector<std::string>{"box 3x2", "ant #0", "ant #0", "money +500"}));
    EXPECT_EQ(Get<Avatar::AvatarManager>().Money(), 5500);
}

} // namespace
} // namespace ColonyTest
