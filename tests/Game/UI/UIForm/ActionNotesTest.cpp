// SPDX-License-Identifier: GPL-3.0-or-later
// The notes after an action: each action the rules carry out is told in one note naming what
// happened; an action they refuse (nothing moved) gets none.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Game/Event/Ant/ListingAntEventArgs.h"
#include "Game/Event/Ant/PackAntEventArgs.h"
#include "Game/Event/Ant/PlaceAntEventArgs.h"
#include "Game/Event/Ant/StorageAntEventArgs.h"
#include "Game/Event/BreedingBox/ListingBreedingBoxEventArgs.h"
#include "Game/Event/Shop/BuyAntOrderEventArgs.h"
#include "Game/Event/Shop/BuyBreedingBoxOrderEventArgs.h"
#include "Game/Event/Shop/DownAntOrderEventArgs.h"
#include "Game/GameFunction/Cabinet/CabinetManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"
#include "Game/GameFunction/Shop/BaseShop.h"
#include "Game/GameFunction/Shop/Order/AntOrder.h"
#include "Game/GameFunction/Shop/Order/BreedingBoxOrder.h"
#include "Game/GameFunction/Shop/ShopManager.h"
#include "Game/Support/ScreenGame.h"
#include "Game/UI/UIForm/ActionNotes.h"
#include "Game/UI/UIForm/Cabinet/ColonyLookup.h"

namespace {

using Game::GameFunction::Ant::AntInfo;
using Game::UI::ActionNotes;
namespace E = Game::Event;
namespace Shop = Game::GameFunction::Shop;

// Runs player actions on a full headless game and collects the note texts that ActionNotes hands
// to its shower. The fixture re-enters the game so that the notes' handlers stand on both sides of
// the functions' handlers, then puts a shower in place that appends to a list. A test fires an
// action's event, runs two frames to have it delivered, and compares the list with the text built
// by the matching ActionNotes function.
class ActionNotesTest : public ::testing::Test, public TestSupport::ScreenGame {
  protected:
    ActionNotesTest() {
        // As the game enters: the notes' first handlers before the functions', the others after.
        Frame();
        // The ScreenGame base has already entered the game, so its functions are subscribed.
        // Leaving and entering again puts SubscribeBefore ahead of them.
        LeaveGame();
        notes.SubscribeBefore();
        EnterGame();
        notes.SubscribeAfter();
        Frame();
        // Set last, so nothing told during the set-up frames lands in the list.
        ActionNotes::SetShower([this](const std::string& text) { shown.push_back(text); });
    }
    // The shower is static and captures this fixture; it must be emptied before the list it writes
    // to is destroyed.
    ~ActionNotesTest() override { ActionNotes::SetShower({}); }

    Game::GameFunction::Inventory::InventoryManager& Warehouse() {
        return *Function<Game::GameFunction::Inventory::InventoryManager>();
    }
    Game::GameFunction::Cabinet::CabinetManager& Cabinets() {
        return *Function<Game::GameFunction::Cabinet::CabinetManager>();
    }
    Shop::BaseShop& Market() { return *Function<Shop::ShopManager>()->shop(); }
    // Returns a copy of the first colony of species 1. That list must hold a colony, so a step may
    // call this just when the colony is back in the warehouse.
    AntInfo Starting() { return Warehouse().AntMap().Find(1)->front(); }
    // Refers into the cabinet's own list, which must not be empty; read it before an action takes
    // the colony out.
    const Game::GameFunction::Ant::Ant& InCabinet(int i) {
        return Cabinets().Cabinets().Find(i)->Ants.front();
    }

    ActionNotes notes;
    std::vector<std::string> shown;
};

// The steps share one game and depend on their order. Type 1 boxes, for example, go 10, 9, 10, 9,
// 10 through placing, storing, placing and packing, so listing ten empties the stock and the
// repeat is refused.
TEST_F(ActionNotesTest, EachActionCarriedOutIsToldAndARefusedOneIsNot) {
    Engine::Log::Capture quiet; // the refusals' error lines
    // Keeps the order alive after its purchase, for the note's price and for the second attempt.
    std::shared_ptr<Shop::AntOrder> bought;
    struct Step {
        const char* what;
        std::function<void()> act;
        // Called after the frames have run, so it can read what the action changed.
        std::function<std::string()> note; // nothing: no note
    };
    const Step steps[] = {
        {"placing", [&] { Fire(E::PlaceAntEventArgs::Creat(Starting(), 1, 1)); },
         [] { return ActionNotes::Placed("日本弓背蚁", 1, "小型平面巢"); }},
        {"storing", [&] { Fire(E::StorageAntEventArgs::Creat(1, InCabinet(1).SerialId())); },
         [] { return ActionNotes::Stored("日本弓背蚁", "小型平面巢"); }},
        {"storing what is not there", [&] { Fire(E::StorageAntEventArgs::Creat(1, 777)); }, nullptr},
        {"placing in a box the warehouse lacks", [&] { Fire(E::PlaceAntEventArgs::Creat(Starting(), 0, 5)); },
         nullptr},
        {"placing again", [&] { Fire(E::PlaceAntEventArgs::Creat(Starting(), 2, 1)); },
         [] { return ActionNotes::Placed("日本弓背蚁", 2, "小型平面巢"); }},
        {"packing",
         [&] {
             const auto& colony = InCabinet(2);
             Fire(E::PackAntEventArgs::Creat(colony.Info, 2, colony.BreedingBoxTypeId));
         },
         [] { return ActionNotes::Packed("日本弓背蚁", 500, "小型平面巢"); }},
        {"withdrawing the packed colony",
         [&] { Fire(E::DownAntOrderEventArgs::Creat(Market().GetAllMyAntOrders().front())); },
         [] { return ActionNotes::Withdrawn("日本弓背蚁"); }},
        {"listing it from the warehouse", [&] { Fire(E::ListingAntEventArgs::Creat(Starting())); },
         [] { return ActionNotes::ListedColony("日本弓背蚁", 500); }},
        {"listing boxes", [&] { Fire(E::ListingBreedingBoxEventArgs::Creat(1, 10)); },
         [] { return ActionNotes::ListedBoxes(10, "小型平面巢", 300); }},
        {"listing boxes no longer held", [&] { Fire(E::ListingBreedingBoxEventArgs::Creat(1, 10)); },
         nullptr},
        {"buying a colony",
         [&] {
             bought = Market().GetAllOtherAntOrders().front();
             Fire(E::BuyAntOrderEventArgs::Creat(bought));
         },
         [&] {
             return ActionNotes::Bought(Game::UI::ColonyLookup::SpeciesName(bought->Info.TypeId),
                                        bought->Price);
         }},
        {"buying it a second time", [&] { Fire(E::BuyAntOrderEventArgs::Creat(bought)); }, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        shown.clear();
        step.act();
        // The second frame gives a turn to anything fired while the first one delivers.
        Frames(2);
        if (step.note) {
            EXPECT_EQ(shown, std::vector<std::string>{step.note()});
        } else {
            // The message is built only on failure, when the list has a front element.
            EXPECT_TRUE(shown.empty()) << shown.front();
        }
    }
}

TEST_F(ActionNotesTest, BuyingBoxesNamesHowManyAndWithoutAShowerNothingBreaks) {
    auto order = Market().GetAllOtherBreedingBoxOrders();
    // The test doesn't rely on the seeded market offering boxes; it puts up an order of its own if
    // there is none.
    if (order.empty()) {
        auto made = Shop::BreedingBoxOrder::Creat(3, 4);
        Market().UpOrder(made);
        order = {made};
    }
    Fire(E::BuyBreedingBoxOrderEventArgs::Creat(order.front()));
    Frames(2);
    EXPECT_EQ(shown, std::vector<std::string>{ActionNotes::Bought(
                         ActionNotes::Boxes(order.front()->Number, Game::UI::ColonyLookup::BoxName(
                                                                       order.front()->BreedingBoxTypeId)),
                         order.front()->Price)});
    ActionNotes::SetShower({});
    // With an empty shower the note has nowhere to go, yet the placement must still be carried
    // out.
    Fire(E::PlaceAntEventArgs::Creat(Starting(), 1, 1));
    Frames(2);
    EXPECT_EQ(Cabinets().Cabinets().Find(1)->Ants.size(), 1u);
}

} // namespace
