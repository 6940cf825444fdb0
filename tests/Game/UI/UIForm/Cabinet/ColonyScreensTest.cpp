// SPDX-License-Identifier: GPL-3.0-or-later
// The cabinet, box-change, warehouse and placement screens over the real model and the game's
// own layouts: what each shows, what its actions change once the events are delivered, and the
// list and option pooling that the player sees.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/UI/LineChart.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UISystem.h"
#include "Game/Event/Ant/ListingAntEventArgs.h"
#include "Game/Event/Ant/PlaceAntEventArgs.h"
#include "Game/Event/Ant/StorageAntEventArgs.h"
#include "Game/Event/BreedingBox/ListingBreedingBoxEventArgs.h"
#include "Game/Event/Time/TimePassedEventArgs.h"
#include "Game/GameFunction/Ant/AntInfo.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/Cabinet/CabinetManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"
#include "Game/Support/ScreenWorld.h"
#include "Game/UI/UIForm/BottomUIForm.h"
#include "Game/UI/UIForm/Cabinet/Ant/AntItem.h"
#include "Game/UI/UIForm/Cabinet/Ant/AntItemManager.h"
#include "Game/UI/UIForm/Cabinet/CabinetUIForm.h"
#include "Game/UI/UIForm/Cabinet/ColonyLookup.h"
#include "Game/UI/UIForm/Cabinet/GrowthChart.h"
#include "Game/UI/UIForm/Cabinet/ReplaceAntBoxUIForm.h"
#include "Game/UI/UIForm/Inventory/AntInventoryItem.h"
#include "Game/UI/UIForm/Inventory/AntInventoryItemManager.h"
#include "Game/UI/UIForm/Inventory/BreedingBoxInventoryItem.h"
#include "Game/UI/UIForm/Inventory/BreedingBoxInventoryItemManager.h"
#include "Game/UI/UIForm/Inventory/InventoryUIForm.h"
#include "Game/UI/UIForm/Inventory/PlaceAntChooseBreedingBoxUIForm.h"
#include "Game/UI/UIForm/Inventory/PlaceAntChooseCabinetUIForm.h"

namespace {

using Game::GameFunction::Ant::AntInfo;
using Game::GameFunction::Cabinet::CabinetManager;
using Game::GameFunction::Inventory::InventoryManager;
using namespace Game::UI;

// Drives the colony screens of a running headless game and checks both what they display and what
// they change in the model. A test first sets the stock directly, with records built by Colony,
// then opens a form and presses its buttons. The presses lead to events that take effect in later
// frames, and lists gain their rows over several frames, so frames must run before a result is
// read. Expected rows come from fixed texts or from the model itself. CabinetScreenTest extends
// the common fixture with three colonies in cabinet 2.
AntInfo Colony(int type, int queens, int workers, int serial = 0) {
    AntInfo a;
    a.TypeId = type;
    a.QueenNumber = queens;
    a.WorkerNumber = workers;
    a.SerialId = serial;
    return a;
}

// Each test gets its own new game, in which the warehouse holds one colony of species 1 (one
// queen, no workers) and ten boxes of type 1. ScreenWorld's constructor has already run the frame
// that delivers the start events.
class ColonyScreensTest : public ::testing::Test, public ScreenTest::ScreenWorld {
  public:
    // Public because lambdas inside a test call it through a CabinetScreenTest reference;
    // protected access from the derived test class would not allow that.
    InventoryManager& Warehouse() { return *Function<InventoryManager>(); }
    CabinetManager& Cabinets() { return *Function<CabinetManager>(); }

  protected:
    // Replaces the whole stock: a type left out is no longer held, and a type given twice keeps
    // the last count. The order of the pairs matters, since the screens list the boxes in it.
    void HoldBoxes(std::initializer_list<std::pair<int, int>> boxes) {
        Engine::Core::Dictionary<std::int32_t, std::int32_t> map;
        for (auto [type, count] : boxes)
            map[type] = count;
        Warehouse().SetBreedingBoxMap(map);
    }
    // A long list makes objects only for the rows in view and a few beyond: they show the list's
    // rows from the first made one on, in order.
    template <class Manager, class Same>
    static void ExpectMadeRowsShowTheirRows(const Manager& manager, Same same) {
        const auto& made = manager.MadeRows();
        // Guards the indexing below. In a list of 30 with the first made row at 18, for example,
        // at most 12 objects may exist. A failure leaves this helper but doesn't stop the test
        // that called it.
        ASSERT_LE(manager.FirstMadeRow() + made.size(), manager.Rows().size());
        for (std::size_t k = 0; k < made.size(); ++k)
            EXPECT_TRUE(same(*made[k], manager.Rows()[manager.FirstMadeRow() + k])) << "row object " << k;
    }
    // Reads the visible rows in list order: by default the counts, such as "1后0工", or the species
    // names when names is true. Rows taken off the list are hidden and therefore skipped.
    std::vector<std::string> RowTexts(const Engine::Scene::GameObject& form, bool names = false) {
        std::vector<std::string> out;
        for (auto* row : ShownRows<AntItem>(form))
            out.push_back((names ? row->NameText : row->DesText)->PlainText());
        return out;
    }
};

// The cases sit on the boundary. Species 1 with 19 workers needs 95 of the 100 that type 0 offers
// and fits; with 20 it needs exactly 100 and doesn't. In the same way 200 workers need 1000 and
// drop type 3, and 4000 need 20000 and drop type 7. Species 9 is offered nothing even without
// workers.
TEST_F(ColonyScreensTest, BoxesAreOfferedOnlyWhenTheWorkersNeedStrictlyLessRoomThanTheBoxOffers) {
    HoldBoxes({{0, 1}, {3, 2}, {7, 1}});
    struct Case {
        AntInfo colony;
        std::vector<int> offered;
    };
    // Species 1 needs 5 per worker, species 0 needs 4; box types 0, 3 and 7 offer 100, 1000, 20000.
    for (const Case& c :
         {Case{Colony(1, 1, 19), {0, 3, 7}}, Case{Colony(1, 1, 20), {3, 7}},
          Case{Colony(0, 1, 24), {0, 3, 7}}, Case{Colony(0, 1, 25), {3, 7}}, Case{Colony(1, 1, 200), {7}},
          Case{Colony(1, 1, 4000), {}}, Case{Colony(9, 1, 0), {}}}) {
        std::vector<int> offered;
        for (const auto& option : ColonyLookup::FittingBoxes(c.colony))
            offered.push_back(option.TypeId);
        EXPECT_EQ(offered, c.offered)
            << "species " << c.colony.TypeId << ", " << c.colony.WorkerNumber << " workers";
    }
}

TEST_F(ColonyScreensTest, CabinetOptionsComeInCabinetOrderOnEveryOpening) {
    // One record is shared by the three openings. The form reads its starting choice from it,
    // which is how a choice outlives the form.
    auto info = std::make_shared<PlaceAntInfo>();
    info->AntInfo = Colony(1, 1, 0);
    auto* form = Open<PlaceAntChooseCabinetUIForm>(info);
    ASSERT_NE(form, nullptr);
    auto options = ShownOptions(*form->Object());
    EXPECT_EQ(Labels(options), (std::vector<std::string>{"柜子0", "柜子1", "柜子2"}));
    EXPECT_TRUE(options[0]->toggle->IsOn());
    form->Close(true);
    Step();
    form = Open<PlaceAntChooseCabinetUIForm>(info);
    // The options are looked up again after each opening, because pooled toggles may come back in
    // a different order from the one the old pointers had.
    options = ShownOptions(*form->Object());
    EXPECT_EQ(Labels(options), (std::vector<std::string>{"柜子0", "柜子1", "柜子2"}))
        << "pooled options in order";
    EXPECT_TRUE(options[0]->toggle->IsOn()) << "the remembered cabinet 0";
    EXPECT_FALSE(options[2]->toggle->IsOn());
    form->Close(true);
    Step();
    // Stands in for a choice made earlier: the next opening must switch on cabinet 2 and leave 0
    // off, although the pooled toggle of 0 was on last time.
    info->CabinetIndex = 2;
    form = Open<PlaceAntChooseCabinetUIForm>(info);
    options = ShownOptions(*form->Object());
    EXPECT_EQ(Labels(options), (std::vector<std::string>{"柜子0", "柜子1", "柜子2"}));
    EXPECT_FALSE(options[0]->toggle->IsOn());
    EXPECT_TRUE(options[2]->toggle->IsOn());
}

// Follows one colony along the whole path: the warehouse row opens the cabinet choice, its next
// button opens the box choice, and placing there closes both and moves the colony. The model is
// checked before the cabinet screen, so a failure shows which side is wrong.
TEST_F(ColonyScreensTest, PlacingFromTheWarehouseGoesThroughBothChoicesAndShowsInTheCabinet) {
    auto* warehouse = Open<InventoryUIForm>();
    ASSERT_NE(warehouse, nullptr);
    EXPECT_EQ(OpenCount<BottomUIForm>(), 0u);
    // The rows come over several frames; half a second is 15 frames, ample for the single colony.
    Seconds(0.5f);
    auto rows = ShownRows<AntInventoryItem>(*warehouse->Object());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->NameText->PlainText(), "日本弓背蚁");
    EXPECT_EQ(rows[0]->DesText->PlainText(), "1后0工");

    Press(rows[0]->FunctionButton);
    Steps(2);
    auto* cabinets = Top<PlaceAntChooseCabinetUIForm>();
    ASSERT_NE(cabinets, nullptr);
    Choose(ShownOptions(*cabinets->Object())[1]);
    Press(cabinets->NextButton);
    Steps(2);
    auto* boxes = Top<PlaceAntChooseBreedingBoxUIForm>();
    ASSERT_NE(boxes, nullptr);
    auto options = ShownOptions(*boxes->Object());
    // A new game holds type 1 boxes and no others, hence the single option.
    ASSERT_EQ(Labels(options), std::vector<std::string>{"小型平面巢"});
    Choose(options[0]);
    Press(boxes->PlaceButton);
    Steps(2);
    EXPECT_EQ(OpenCount<PlaceAntChooseCabinetUIForm>(), 0u);
    EXPECT_EQ(OpenCount<PlaceAntChooseBreedingBoxUIForm>(), 0u);
    EXPECT_TRUE(ShownRows<AntInventoryItem>(*warehouse->Object()).empty());
    // The pointer still works although the row has left the list: its object is hidden, not
    // destroyed, and keeps the placement record that both choice forms filled in.
    EXPECT_EQ(rows[0]->Placement()->CabinetIndex, 1);
    EXPECT_EQ(rows[0]->Placement()->BreedingBoxTypeId, 1);

    ASSERT_EQ(Cabinets().Cabinets().Find(1)->Ants.size(), 1u);
    // Ten at the start, less the one the colony now lives in.
    EXPECT_EQ(*Warehouse().BreedingBoxMap().Find(1), 9);
    warehouse->Close(true);
    Step();
    EXPECT_EQ(OpenCount<BottomUIForm>(), 1u) << "closing the warehouse brings the bottom bar back";

    auto* cabinet = Open<CabinetUIForm>(std::int32_t{1});
    Seconds(0.2f);
    EXPECT_EQ(RowTexts(*cabinet->Object(), true), std::vector<std::string>{"日本弓背蚁"});
    EXPECT_EQ(RowTexts(*cabinet->Object()), std::vector<std::string>{"1后0工"});
}

// Closing without pressing the next button must still write the choice into the shared record.
// Both pick-one screens are checked, each with an option that isn't the first, so a default of the
// first option can't pass for a remembered one.
TEST_F(ColonyScreensTest, PickOneScreensRememberTheChoiceWhenClosedWithoutGoingOn) {
    auto info = std::make_shared<PlaceAntInfo>();
    info->AntInfo = Colony(1, 1, 0);
    auto* form = Open<PlaceAntChooseCabinetUIForm>(info);
    Choose(ShownOptions(*form->Object())[2]);
    form->Close(true);
    Step();
    EXPECT_EQ(info->CabinetIndex, 2);
    form = Open<PlaceAntChooseCabinetUIForm>(info);
    // Checks each option, so a second toggle left on would fail as well as a wrong one.
    for (auto* option : ShownOptions(*form->Object()))
        EXPECT_EQ(option->toggle->IsOn(), option->UserID == 2) << option->UserID;

    HoldBoxes({{0, 1}, {3, 1}});
    auto* boxes = Open<PlaceAntChooseBreedingBoxUIForm>(info);
    ASSERT_EQ(Labels(ShownOptions(*boxes->Object())), (std::vector<std::string>{"试管巢", "中型平面巢"}));
    Choose(ShownOptions(*boxes->Object())[1]);
    boxes->Close(true);
    Step();
    EXPECT_EQ(info->BreedingBoxTypeId, 3);
}

// 500 workers of species 1 need 2500, far above the 100 of the one box held, so the list is empty.
// Pressing the button must then neither close the form nor fire a placement with no box chosen.
TEST_F(ColonyScreensTest, APickOneScreenWithoutOptionsSaysWhyAndItsButtonDoesNothing) {
    HoldBoxes({{0, 1}});
    auto info = std::make_shared<PlaceAntInfo>();
    info->AntInfo = Colony(1, 1, 500);
    auto* boxes = Open<PlaceAntChooseBreedingBoxUIForm>(info);
    EXPECT_TRUE(ShownOptions(*boxes->Object()).empty());
    EXPECT_TRUE(boxes->Object()->Find("Panel/Window/EmptyText")->ActiveInHierarchy());
    Press(boxes->PlaceButton);
    Steps(3);
    EXPECT_EQ(OpenCount<PlaceAntChooseBreedingBoxUIForm>(), 1u);
    // The one colony is the game's starting colony; the record in this test was never added to the
    // warehouse.
    EXPECT_EQ(Warehouse().AntMap().Find(1)->size(), 1u) << "nothing was placed";
}

// Each switch cuts off a list that is still filling. If a fill went on after its tab was left, or
// started twice, its rows would appear twice or on the wrong tab; the exact lists at the end would
// show it.
TEST_F(ColonyScreensTest, SwitchingTabsEveryFrameListsEachColonyAndBoxOnce) {
    Warehouse().AddAnt(Colony(2, 1, 3, 7));
    Warehouse().AddAnt(Colony(2, 1, 4, 8));
    Warehouse().AddAnt(Colony(0, 2, 5, 9));
    HoldBoxes({{1, 10}, {3, 2}, {5, 1}});
    auto* warehouse = Open<InventoryUIForm>();
    for (int round = 0; round < 6; ++round) {
        // Even rounds show the boxes and odd rounds the colonies. Both toggles are set, and the
        // single frame that follows is too short for either list to finish.
        warehouse->BreedingBoxTab->SetIsOn(round % 2 == 0);
        warehouse->AntToggle->SetIsOn(round % 2 != 0);
        Step();
    }
    warehouse->AntToggle->SetIsOn(true);
    Step();
    warehouse->BreedingBoxTab->SetIsOn(true);
    Step();
    warehouse->AntToggle->SetIsOn(true);
    // The last switch gets a full second, 30 frames, so the list can come to rest before it is
    // read.
    Seconds(1.0f);
    std::vector<std::string> colonies;
    for (auto* row : ShownRows<AntInventoryItem>(*warehouse->Object()))
        colonies.push_back(row->NameText->PlainText() + row->DesText->PlainText());
    // The warehouse's order: species as they arrived (1, 2, 0), colonies of a species in order.
    EXPECT_EQ(colonies,
              (std::vector<std::string>{"日本弓背蚁1后0工", "大头蚁1后3工", "大头蚁1后4工", "铺道蚁2后5工"}));
    // The same again, this time ending on the boxes, so that both lists are checked after being
    // interrupted.
    warehouse->BreedingBoxTab->SetIsOn(true);
    Step();
    warehouse->AntToggle->SetIsOn(true);
    Step();
    warehouse->BreedingBoxTab->SetIsOn(true);
    Seconds(1.0f);
    std::vector<int> boxes;
    for (auto* row : ShownRows<BreedingBoxInventoryItem>(*warehouse->Object()))
        boxes.push_back(row->id);
    EXPECT_EQ(boxes, (std::vector<int>{1, 3, 5}));
    EXPECT_TRUE(ShownRows<AntInventoryItem>(*warehouse->Object()).empty()) << "only the tab on view shows";
}

// A press offers ten boxes, or what is left if that is less. Type 1 goes from 25 to 15 to 5, and
// the third press offers 5 and takes the row away; type 3 starts below ten and goes in one press.
TEST_F(ColonyScreensTest, ABoxRowCountsDownByTheLotAndGoesAtZeroOrBelow) {
    HoldBoxes({{1, 25}, {3, 3}});
    auto* warehouse = Open<InventoryUIForm>();
    warehouse->BreedingBoxTab->SetIsOn(true);
    Seconds(0.5f);
    auto rows = ShownRows<BreedingBoxInventoryItem>(*warehouse->Object());
    ASSERT_EQ(rows.size(), 2u);
    Press(rows[0]->FunctionButton);
    Step();
    EXPECT_EQ(DialogTitle(), "上架");
    EXPECT_EQ(DialogContent(), "单次会上架10个道具,单个商品价值为300,"
                               "上架后，会从仓库中移除相应数量的道具，如果需要下架商品，请在商店中进行下架");
    // Confirm runs 0.4 s, 12 frames, so the event is delivered and the dialog has gone before the
    // row is read.
    Confirm();
    EXPECT_EQ(rows[0]->DesText->PlainText(), "15");
    Press(rows[0]->FunctionButton);
    Step();
    Confirm();
    EXPECT_EQ(rows[0]->DesText->PlainText(), "5");
    Press(rows[0]->FunctionButton);
    Step();
    // Compares just the text before the first comma, the part that names the lot size.
    EXPECT_EQ(DialogContent().substr(0, DialogContent().find(',')), "单次会上架5个道具") << "the five held";
    Confirm();
    // The row must be hidden, not left standing with a count of zero.
    EXPECT_FALSE(rows[0]->Object()->ActiveSelf());
    Press(rows[1]->FunctionButton);
    Step();
    EXPECT_EQ(DialogContent().substr(0, DialogContent().find(',')), "单次会上架3个道具");
    Confirm();
    EXPECT_TRUE(ShownRows<BreedingBoxInventoryItem>(*warehouse->Object()).empty());
}

TEST_F(ColonyScreensTest, ListingAColonyOffersItAtItsPriceAndTakesItsRowAway) {
    Warehouse().AddAnt(Colony(0, 1, 10, 5));
    auto* warehouse = Open<InventoryUIForm>();
    Seconds(0.5f);
    auto rows = ShownRows<AntInventoryItem>(*warehouse->Object());
    ASSERT_EQ(rows.size(), 2u);
    // Row 1 is the added colony, since the starting colony's species came first.
    Press(rows[1]->ListingButton);
    Step();
    EXPECT_EQ(DialogContent(),
              "商品价值210,上架该道具后，该道具会从仓库中移除，如果需要下架商品，请在商店中进行下架");
    Confirm();
    // The rows are read anew because the old list still holds the pointer to the row that went.
    rows = ShownRows<AntInventoryItem>(*warehouse->Object());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->DesText->PlainText(), "1后0工");
    // The species keeps its entry with an empty list after its last colony leaves. Code that walks
    // the map can't expect a front element in each entry.
    EXPECT_TRUE(Warehouse().AntMap().Find(0)->empty());
}

// The warehouse changing while its tabs fill: each tab ends with exactly what is held, in the
// warehouse's order.
TEST_F(ColonyScreensTest, AWarehouseTabChangedWhileItFillsEndsWithWhatIsHeld) {
    // With the starting colony this makes 11. Species 1 leads with four rows, then species 0 with
    // serials 50, 53, 56 and 59, then species 2.
    for (int i = 0; i < 10; ++i)
        Warehouse().AddAnt(Colony(i % 3, 1, i, 50 + i));
    HoldBoxes({{1, 25}, {3, 3}, {5, 12}, {0, 4}});
    auto* warehouse = Open<InventoryUIForm>();
    Steps(4);
    ASSERT_LT(ShownRows<AntInventoryItem>(*warehouse->Object()).size(), 5u) << "still filling";
    // This record equals the one added for i = 6. It is the seventh row, after four of species 1
    // and two of species 0, and fewer than five are shown by now. The fill must therefore skip a
    // row it has yet to reach.
    Fire(Game::Event::ListingAntEventArgs::Creat(Colony(0, 1, 6, 56))); // not shown yet
    Step();
    // The first entry's front colony is the starting one, the top row, so the remaining rows move
    // up while the fill is still running.
    Fire(Game::Event::ListingAntEventArgs::Creat(Warehouse().AntMap().begin()->second.front())); // shown
    Seconds(1.5f);
    std::vector<AntInfo> held, shown;
    // The expectation is read from the model after both changes; 11 less the two listed leaves 9.
    for (const auto& [species, colonies] : Warehouse().AntMap())
        held.insert(held.end(), colonies.begin(), colonies.end());
    EXPECT_EQ(held.size(), 9u);
    // Checks the manager's whole list first, then the row objects, which may cover only part of
    // it.
    EXPECT_EQ(warehouse->antInventoryItemManager->Rows(), held);
    ExpectMadeRowsShowTheirRows(
        *warehouse->antInventoryItemManager,
        [](const AntInventoryItem& row, const AntInfo& colony) { return row.Info() == colony; });

    warehouse->BreedingBoxTab->SetIsOn(true);
    Steps(2);
    Fire(Game::Event::ListingBreedingBoxEventArgs::Creat(5, 10));
    Seconds(1.0f);
    std::vector<std::pair<int, int>> boxes;
    for (const auto& box : warehouse->breedingBoxInventoryItemManager->Rows())
        boxes.emplace_back(box.typeId, box.count);
    ExpectMadeRowsShowTheirRows(*warehouse->breedingBoxInventoryItemManager,
                                [](const BreedingBoxInventoryItem& row, const auto& box) {
                                    return row.id == box.typeId && row.Number == box.count;
                                });
    // Type 5 drops from 12 to 2 and keeps its place before type 0.
    EXPECT_EQ(boxes, (std::vector<std::pair<int, int>>{{1, 25}, {3, 3}, {5, 2}, {0, 4}}));
}

// Puts three colonies straight into cabinet 2, with serials 11, 12 and 13 in boxes of type 1, 1
// and 3. The placements bypass the warehouse, whose ten boxes of type 1 stay untouched; the box
// counts the tests expect rest on that.
class CabinetScreenTest : public ColonyScreensTest {
  protected:
    CabinetScreenTest() {
        Cabinets().Cabinets().Find(2)->PlaceAnt(Colony(3, 2, 40, 11), 1);
        // The last element is the colony just placed, so its brood must be set before the next
        // PlaceAnt adds another.
        Cabinets().Cabinets().Find(2)->Ants.back().Info.EggNumber = 5;
        Cabinets().Cabinets().Find(2)->Ants.back().Info.LarvaNumber = 3;
        Cabinets().Cabinets().Find(2)->Ants.back().Info.CocoonNumber = 1;
        Cabinets().Cabinets().Find(2)->PlaceAnt(Colony(1, 1, 7, 12), 1);
        Cabinets().Cabinets().Find(2)->PlaceAnt(Colony(5, 1, 0, 13), 3);
    }
    CabinetUIForm* OpenCabinet(int index) {
        auto* form = Open<CabinetUIForm>(std::int32_t{index});
        // Nine frames, enough for the few rows of these cabinets. Tests with longer lists open the
        // form themselves and wait longer.
        Seconds(0.3f);
        return form;
    }
};

TEST_F(CabinetScreenTest, RowsComeInTheCabinetsOrderOneFrameApart) {
    // Opened without the Open helper, which would run two frames unseen; here each frame's row
    // count is recorded from the start.
    Game::Extension::UIExtension::OpenUIForm<CabinetUIForm>(ui, std::int32_t{2}, "Dialog");
    std::vector<std::size_t> counts;
    for (int i = 0; i < 6; ++i) {
        Step();
        if (auto* form = Top<CabinetUIForm>()) counts.push_back(ShownRows<AntItem>(*form->Object()).size());
    }
    EXPECT_EQ(counts.back(), 3u);
    // The counts are unsigned, so a row count that fell would wrap to a huge difference and fail
    // here too.
    for (std::size_t i = 1; i < counts.size(); ++i)
        EXPECT_LE(counts[i] - counts[i - 1], 1u) << "at most one row a frame";
    auto* form = Top<CabinetUIForm>();
    EXPECT_EQ(form->Object()->Find("Panel/Window/nameText")->GetComponent<Engine::UI::Label>()->PlainText(),
              "2");
    EXPECT_EQ(RowTexts(*form->Object()), (std::vector<std::string>{"2后40工", "1后7工", "1后0工"}));
    EXPECT_EQ(RowTexts(*form->Object(), true),
              (std::vector<std::string>{"小家蚁", "日本弓背蚁", "玉米毛蚁"}));
}

TEST_F(CabinetScreenTest, DetailsAreReadFromTheColonyAtThePressEvenAfterTheCabinetsMoved) {
    auto* form = OpenCabinet(2);
    auto* row = ShownRows<AntItem>(*form->Object())[0];
    // The cabinets' storage is replaced (as a load does); the screen holds indexes, not pointers.
    auto moved = Cabinets().Cabinets();
    // Assigning the copy gives the cabinets new storage, so a pointer kept from the time the row
    // was made would no longer lead to the live colony. The worker count is changed afterwards to
    // prove that the press reads the new one.
    Cabinets().Data->Cabinets = moved;
    Cabinets().Cabinets().Find(2)->Ants[0].Info.WorkerNumber = 41;
    Press(row->DetailButton);
    Step();
    EXPECT_EQ(DialogTitle(), "3详细信息");
    // The total is queens and workers, 2 + 41 = 43; eggs, larvae and cocoons are listed but not
    // counted in it.
    EXPECT_EQ(DialogContent(), "总数43\n蚁后2\n卵5\n幼虫3\n茧1\n工41");
}

TEST_F(CabinetScreenTest, StoringAndPackingAreConfirmedAndTakeTheirRowAway) {
    auto* form = OpenCabinet(2);
    auto rows = ShownRows<AntItem>(*form->Object());
    Press(rows[1]->StrageButton);
    Step();
    EXPECT_EQ(DialogTitle(), "收纳");
    auto* dialog = Top<DialogUIForm>();
    Press(dialog->CancelButton);
    Seconds(0.4f);
    EXPECT_EQ(ShownRows<AntItem>(*form->Object()).size(), 3u) << "cancelling fires nothing";

    // The same press again after the cancelled dialog, to show that cancelling left the row
    // usable.
    Press(rows[1]->StrageButton);
    Step();
    Confirm();
    EXPECT_EQ(RowTexts(*form->Object()), (std::vector<std::string>{"2后40工", "1后0工"}));
    ASSERT_EQ(Warehouse().AntMap().Find(1)->size(), 2u);
    // A stored colony goes to the end of its species' list, behind the starting colony.
    EXPECT_EQ(Warehouse().AntMap().Find(1)->back().WorkerNumber, 7);
    // Ten from the start plus the box of the stored colony.
    EXPECT_EQ(*Warehouse().BreedingBoxMap().Find(1), 11);

    // This pointer was taken before the storing. The row has since moved up to second place but
    // still acts on the same colony, the one in the type 3 box.
    Press(rows[2]->PackButton);
    Step();
    EXPECT_EQ(DialogTitle(), "打包");
    EXPECT_EQ(DialogContent(), "打包后蚂蚁自动上架商店，其中的收纳箱会返回到仓库中");
    Confirm();
    EXPECT_EQ(RowTexts(*form->Object()), std::vector<std::string>{"2后40工"});
    EXPECT_EQ(*Warehouse().BreedingBoxMap().Find(3), 1) << "the packed colony's box comes back";
    EXPECT_EQ(Cabinets().Cabinets().Find(2)->Ants.size(), 1u);
}

TEST_F(CabinetScreenTest, ChangingTheBoxOffersWhatFitsAndReplacesOnlyWithAnotherType) {
    HoldBoxes({{0, 1}, {1, 2}, {3, 1}});
    auto* form = OpenCabinet(2);
    auto rows = ShownRows<AntItem>(*form->Object());
    Press(rows[0]->ReplaceBoxButton); // 40 workers of size 1 in box type 1
    Steps(2);
    auto* replace = Top<ReplaceAntBoxUIForm>();
    ASSERT_NE(replace, nullptr);
    auto options = ShownOptions(*replace->Object());
    ASSERT_EQ(Labels(options), (std::vector<std::string>{"试管巢", "小型平面巢", "中型平面巢"}));
    EXPECT_TRUE(options[1]->toggle->IsOn()) << "its current type";
    // Pressed with the current type still chosen: the form closes, but no box may leave or enter
    // the warehouse.
    Press(replace->ReplaceButton);
    Seconds(0.4f);
    EXPECT_EQ(OpenCount<ReplaceAntBoxUIForm>(), 0u);
    EXPECT_EQ(*Warehouse().BreedingBoxMap().Find(1), 2) << "keeping the type moves no box";

    Press(rows[0]->ReplaceBoxButton);
    Steps(2);
    replace = Top<ReplaceAntBoxUIForm>();
    options = ShownOptions(*replace->Object());
    // Three, not six: the options of the first opening must have been given back before new ones
    // are made.
    EXPECT_EQ(options.size(), 3u) << "the options of this opening only";
    for (auto* option : options)
        if (option->UserID == 3) Choose(option);
    Press(replace->ReplaceButton);
    Seconds(0.4f);
    EXPECT_EQ(Cabinets().Cabinets().Find(2)->Ants[0].BreedingBoxTypeId, 3);
    // The last box of a type takes its entry out of the map, so Find returns null, not a zero
    // count.
    EXPECT_EQ(Warehouse().BreedingBoxMap().Find(3), nullptr);
    // The colony's former box returns: two held plus one.
    EXPECT_EQ(*Warehouse().BreedingBoxMap().Find(1), 3);
}

TEST_F(CabinetScreenTest, WithItsOwnBoxTypeNotHeldTheBoxScreenNamesItAndSwitchesNothingOn) {
    HoldBoxes({{0, 1}, {3, 1}}); // the colony of cabinet 2 stands in type 1
    auto* form = OpenCabinet(2);
    auto rows = ShownRows<AntItem>(*form->Object());
    // Opened twice, because a pooled option could bring a switched-on state along from the earlier
    // opening.
    for (int opening = 0; opening < 2; ++opening) {
        Press(rows[0]->ReplaceBoxButton);
        Steps(2);
        auto* replace = Top<ReplaceAntBoxUIForm>();
        ASSERT_NE(replace, nullptr);
        ASSERT_NE(replace->CurrentText, nullptr);
        EXPECT_EQ(replace->CurrentText->PlainText(), "当前养殖箱：小型平面巢");
        auto options = ShownOptions(*replace->Object());
        ASSERT_EQ(Labels(options), (std::vector<std::string>{"试管巢", "中型平面巢"})) << opening;
        for (auto* option : options)
            EXPECT_FALSE(option->toggle->IsOn()) << option->UserID << ", opening " << opening;
        // With no option on there is no type to change to, so the press must leave both the form
        // and the colony's box as they are.
        Press(replace->ReplaceButton);
        Seconds(0.4f);
        EXPECT_EQ(OpenCount<ReplaceAntBoxUIForm>(), 1u) << "更换 waits for a choice";
        EXPECT_EQ(Cabinets().Cabinets().Find(2)->Ants[0].BreedingBoxTypeId, 1);
        replace->Close(true);
        Step();
    }
}

// The largest counts keep to the description's place, clear of the row's buttons.
TEST_F(CabinetScreenTest, CountsOfSevenDigitsOrMoreAreShortenedToFitTheirPlace) {
    // The largest 32-bit count is cut to "2.147G", while 999999, the longest count with six
    // digits, stays written out.
    Cabinets().Cabinets().Find(0)->PlaceAnt(Colony(2, 2147483647, 2147483647, 90), 1);
    Cabinets().Cabinets().Find(0)->PlaceAnt(Colony(2, 999999, 999999, 91), 1);
    auto* form = OpenCabinet(0);
    auto rows = ShownRows<AntItem>(*form->Object());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->DesText->PlainText(), "2.147G后2.147G工");
    EXPECT_EQ(rows[1]->DesText->PlainText(), "999999后999999工");
    // Lays the screen out; the rectangles read below are those of the latest layout.
    Engine::UI::UISystem::Of(*World).Prepare();
    for (auto* row : rows) {
        auto* place = row->DesText->Object()->GetComponent<Engine::UI::RectTransform>();
        // Two checks are needed: the text must fit its own rectangle, and that rectangle must end
        // before the detail button begins.
        EXPECT_LE(row->DesText->PreferredWidth(), place->LastRect().w) << row->DesText->PlainText();
        EXPECT_LE(place->LastRect().XMax(),
                  row->DetailButton->Object()->GetComponent<Engine::UI::RectTransform>()->LastRect().x);
    }
}

TEST_F(CabinetScreenTest, ClosingTheScreenStopsAGrowingList) {
    for (int i = 0; i < 40; ++i)
        Cabinets().Cabinets().Find(0)->PlaceAnt(Colony(2, 1, i, 100 + i), 1);
    Game::Extension::UIExtension::OpenUIForm<CabinetUIForm>(ui, std::int32_t{0}, "Dialog");
    // Five frames at no more than one row each leave most of the 40 rows still to come when the
    // form closes.
    Steps(5);
    auto* form = Top<CabinetUIForm>();
    const std::size_t before = ShownRows<AntItem>(*form->Object()).size();
    EXPECT_LT(before, 40u);
    form->Close(true);
    // Time in which a fill that outlived its form would go on adding rows of cabinet 0.
    Steps(10);
    form = Open<CabinetUIForm>(std::int32_t{2});
    Seconds(0.5f);
    EXPECT_EQ(ShownRows<AntItem>(*form->Object()).size(), 3u) << "the other cabinet's fill did not carry on";
}

// What the cabinet holds changes while its 19 rows come, or after: the list ends (and stays)
// showing exactly the colonies held, in the cabinet's order, with their counts of now.
TEST_F(CabinetScreenTest, AListChangedWhileItFillsEndsWithExactlyTheColoniesHeld) {
    // One change to the model, made a given number of frames into the fill. The function takes the
    // fixture as an argument, so it can be written without capturing the test.
    struct Change {
        const char* what;
        int framesFirst; // frames of filling before the change
        std::function<void(CabinetScreenTest&)> make;
    };
    const std::vector<Change> changes = {
        {"a shown colony stored", 8,
         [](CabinetScreenTest& t) { t.Fire(Game::Event::StorageAntEventArgs::Creat(0, 101)); }},
        {"a colony not shown yet stored", 4,
         [](CabinetScreenTest& t) { t.Fire(Game::Event::StorageAntEventArgs::Creat(0, 115)); }},
        {"a colony placed into the cabinet", 4,
         [](CabinetScreenTest& t) {
             // Takes the first colony of the warehouse's first species, so that entry must not be
             // empty. The starting colony is there for it, and this change runs once.
             t.Fire(
                 Game::Event::PlaceAntEventArgs::Creat(t.Warehouse().AntMap().begin()->second.front(), 0, 1));
         }},
        {"a week passing", 4,
         [](CabinetScreenTest& t) { t.Fire(Game::Event::TimePassedEventArgs::Creat(7)); }},
        {"a week passing once the list is full", 40,
         [](CabinetScreenTest& t) { t.Fire(Game::Event::TimePassedEventArgs::Creat(7)); }},
    };
    for (int i = 0; i < 19; ++i)
        Cabinets().Cabinets().Find(0)->PlaceAnt(Colony(2, 1, 30 + i, 100 + i), 1);
    // The cabinet is not reset between changes: each opening lists what the earlier ones left,
    // from 19 to 18 to 17 and back to 18 with the colony placed.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        auto* form = Open<CabinetUIForm>(std::int32_t{0});
        Steps(change.framesFirst);
        change.make(*this);
        Seconds(1.0f);
        std::vector<std::string> held, shown;
        // Built from the model after the change, so passing weeks need no fixed numbers here. The
        // serial is included to tell apart colonies whose counts are equal.
        for (const auto& ant : Cabinets().Cabinets().Find(0)->Ants)
            held.push_back(std::to_string(ant.SerialId()) + ":" + std::to_string(ant.Info.QueenNumber) +
                           "后" + std::to_string(ant.Info.WorkerNumber) + "工");
        for (const auto& ant : form->ItemManager->Rows())
            shown.push_back(std::to_string(ant.SerialId()) + ":" + std::to_string(ant.Info.QueenNumber) +
                            "后" + std::to_string(ant.Info.WorkerNumber) + "工");
        EXPECT_EQ(shown, held);
        ExpectMadeRowsShowTheirRows(*form->ItemManager, [](const AntItem& row, const auto& ant) {
            // Plain numbers match the label only below seven digits, where it starts to shorten
            // them.
            return row.SerialId() == ant.SerialId() &&
                   row.DesText->PlainText() == std::to_string(ant.Info.QueenNumber) + "后" +
                                                   std::to_string(ant.Info.WorkerNumber) + "工";
        });
        form->Close(true);
        Steps(2);
    }
}

TEST_F(CabinetScreenTest, ALongListScrollsByTheWheelAndByDragging) {
    for (int i = 0; i < 30; ++i)
        Cabinets().Cabinets().Find(0)->PlaceAnt(Colony(2, 1, i, 100 + i), 1);
    auto* form = Open<CabinetUIForm>(std::int32_t{0});
    // 45 frames, for 30 rows that come at most one a frame.
    Seconds(1.5f);
    ASSERT_EQ(form->ItemManager->RowCount(), 30u);
    EXPECT_LT(ShownRows<AntItem>(*form->Object()).size(), 30u) << "objects only for the rows in view";
    EXPECT_EQ(form->ItemManager->FirstMadeRow(), 0u);
    auto* scroll = form->Object()->Find("Panel/Window/List")->GetComponent<Engine::UI::ScrollRect>();
    auto& pointer = Engine::UI::UISystem::Of(*World);
    pointer.Prepare();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f) << "a fill starts at the top";
    // A wheel movement of -3 with no button held. The position runs from 1 at the top to 0 at the
    // bottom, so scrolling down must lower it.
    pointer.ProcessPointer({false, {640, 400}, {0, -3}});
    pointer.Prepare();
    const float afterWheel = scroll->VerticalNormalizedPosition();
    EXPECT_LT(afterWheel, 1.0f);
    // The first point presses and the later ones drag while held; the release comes as a separate
    // call at the last point.
    for (float y : {500.0f, 480.0f, 440.0f, 380.0f, 300.0f})
        pointer.ProcessPointer({true, {640, y}, {}});
    pointer.ProcessPointer({false, {640, 300}, {}});
    pointer.Prepare();
    EXPECT_LT(scroll->VerticalNormalizedPosition(), afterWheel) << "dragging up shows later rows";
    scroll->SetVerticalNormalizedPosition(0.0f);
    // The list needs a frame to give row objects to the rows that have come into view.
    Step();
    EXPECT_GT(form->ItemManager->FirstMadeRow(), 0u) << "the rows scrolled away gave their objects up";
    // First made row plus made objects must reach 30, so the last colony is on view at the bottom.
    EXPECT_EQ(form->ItemManager->FirstMadeRow() + form->ItemManager->MadeRows().size(), 30u)
        << "down to the last";
    ExpectMadeRowsShowTheirRows(*form->ItemManager, [](const AntItem& row, const auto& ant) {
        return row.SerialId() == ant.SerialId() && row.NameText->PlainText() == "大头蚁";
    });
}

// Paging walks the cabinets in their order, each step showing the next cabinet's own rows; the
// buttons name where they lead and the one that would lead past an end is hidden.
TEST_F(CabinetScreenTest, PagingStepsThroughTheCabinetsAndNamesWhereEachButtonLeads) {
    // Gives each cabinet a different number of rows, 0, 1 and 3, so a page that kept its
    // neighbour's rows would be noticed.
    Cabinets().Cabinets().Find(1)->PlaceAnt(Colony(2, 1, 4, 21), 1);
    auto* form = OpenCabinet(0);
    struct Page {
        const char* press; // "next", "last", or nothing for the opening
        const char* title;
        std::size_t rows;
        const char* last; // the previous button's text, or null when it is hidden
        const char* next;
    };
    // Goes up to the last cabinet and back, so the middle one is reached from both sides and each
    // end hides its own button.
    const Page pages[] = {
        {nullptr, "0", 0, nullptr, "柜子1 >"}, {"next", "1", 1, "< 柜子0", "柜子2 >"},
        {"next", "2", 3, "< 柜子1", nullptr},  {"last", "1", 1, "< 柜子0", "柜子2 >"},
        {"last", "0", 0, nullptr, "柜子1 >"},
    };
    const auto text = [](Engine::UI::Button* b) {
        return b->Object()->FindChild("Text")->GetComponent<Engine::UI::Label>()->PlainText();
    };
    for (const Page& page : pages) {
        // The opening entry has no press; it checks the form as OpenCabinet left it.
        if (page.press) Press(std::string(page.press) == "next" ? form->nextButton : form->lastButton);
        Seconds(0.3f);
        SCOPED_TRACE(std::string("cabinet ") + page.title);
        EXPECT_EQ(
            form->Object()->Find("Panel/Window/nameText")->GetComponent<Engine::UI::Label>()->PlainText(),
            page.title);
        EXPECT_EQ(form->CabinetIndex(), std::stoi(page.title));
        EXPECT_EQ(ShownRows<AntItem>(*form->Object()).size(), page.rows);
        for (auto [button, expected] :
             {std::pair{form->lastButton, page.last}, std::pair{form->nextButton, page.next}}) {
            ASSERT_NE(button, nullptr);
            // A null expectation means hidden, and the text of a hidden button isn't compared.
            EXPECT_EQ(button->Object()->ActiveSelf(), expected != nullptr);
            if (expected) {
                EXPECT_EQ(text(button), expected);
            }
        }
    }
    EXPECT_EQ(OpenCount<CabinetUIForm>(), 1u) << "paging changes the open screen, it opens no other";
}

// A row of the cabinet paged to acts on that cabinet's colony.
TEST_F(CabinetScreenTest, AfterPagingTheRowsActOnTheCabinetShown) {
    auto* form = OpenCabinet(1);
    // Moves from the empty cabinet 1 to cabinet 2. If the row still used the index the form was
    // opened with, the storing would find no colony and cabinet 2 would keep all three.
    Press(form->nextButton);
    Seconds(0.3f);
    auto* row = ShownRows<AntItem>(*form->Object())[0];
    Press(row->StrageButton);
    Step();
    Confirm();
    Step();
    EXPECT_EQ(Cabinets().Cabinets().Find(2)->Ants.size(), 2u);
    EXPECT_EQ(ShownRows<AntItem>(*form->Object()).size(), 2u);
}

// The detail dialog of a colony shows its growth chart beside the counts: its own box and the
// larger box held, the same numbers the projection gives; the next plain dialog is plain again.
TEST_F(CabinetScreenTest, TheDetailShowsTheGrowthChartBesideTheCountsAndTheNextDialogIsPlain) {
    // The colony needs 7 × 5 = 35 in its type 1 box, which offers less than the type 3 box held
    // for the comparison.
    HoldBoxes({{1, 2}, {3, 1}});
    auto* form = OpenCabinet(2);
    auto* row = ShownRows<AntItem>(*form->Object())[1]; // 日本弓背蚁, 7 workers, in box type 1
    Press(row->DetailButton);
    Step();
    auto* dialog = Top<DialogUIForm>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(DialogContent(), "总数8\n蚁后1\n卵0\n幼虫0\n茧0\n工7") << "the counts stay as they were";
    auto* extra = dialog->Object()->Find("Panel/Window/Extra");
    ASSERT_NE(extra, nullptr);
    // A path that isn't found gives "(none)", so a changed layout fails the comparison and doesn't
    // end the run on a null pointer.
    const auto text = [&](const char* path) {
        auto* node = extra->Find(path);
        return node ? node->GetComponent<Engine::UI::Label>()->PlainText() : std::string("(none)");
    };
    EXPECT_EQ(text("CurrentBox/Title"), GrowthChart::CurrentTitle("小型平面巢"));
    EXPECT_EQ(text("LargerBox/Title"), GrowthChart::LargerTitle("中型平面巢"));
    // A copy, so the outlook and the projection below are worked out from the same record.
    const auto colony = Cabinets().Cabinets().Find(2)->Ants[1];
    const auto data = ColonyLookup::Outlook(colony);
    ASSERT_TRUE(data && data->Larger);
    EXPECT_EQ(text("CurrentBox/Crowding"), GrowthChart::Crowding(data->Current));
    EXPECT_EQ(text("LargerBox/Crowding"), GrowthChart::Crowding(*data->Larger));
    auto* chart = extra->Find("CurrentBox/Plot/Chart")->GetComponent<Engine::UI::LineChart>();
    ASSERT_EQ(chart->GetSeries().size(), 8u) << "four stages, each lived and projected";
    const auto projected = Game::GameFunction::Ant::ColonyOutlook::Project(
        Game::GameFunction::Ant::AntManager::Instance(), colony.Info, colony.BreedingBoxTypeId);
    // Series 1 is the workers' projected line. Its first point is the present, so projected[0],
    // one week ahead, belongs to point 1 at x = 1.
    const auto& workersAhead = chart->GetSeries()[1].points;
    ASSERT_EQ(workersAhead.size(), 13u) << "now and twelve weeks";
    for (std::size_t week = 0; week < projected.size(); ++week) {
        EXPECT_FLOAT_EQ(workersAhead[week + 1].x, static_cast<float>(week + 1));
        EXPECT_FLOAT_EQ(workersAhead[week + 1].y, static_cast<float>(projected[week].WorkerNumber));
    }
    Confirm();
    // Opens a plain confirmation after the detail dialog has closed; neither the chart panel nor a
    // changed window width may carry over to it.
    Press(row->StrageButton);
    Step();
    dialog = Top<DialogUIForm>();
    EXPECT_EQ(dialog->Object()->Find("Panel/Window/Extra"), nullptr);
    EXPECT_EQ(dialog->Object()->Find("Panel/Window")->GetComponent<Engine::UI::RectTransform>()->sizeDelta.x,
              720.0f);
}

// Without a larger box in the warehouse the second panel says so.
TEST_F(CabinetScreenTest, WithoutALargerBoxTheChartSaysSo) {
    // Only the colony's own box type is held, so there is nothing larger to compare with.
    HoldBoxes({{1, 2}});
    auto* form = OpenCabinet(2);
    Press(ShownRows<AntItem>(*form->Object())[1]->DetailButton);
    Step();
    auto* none = Top<DialogUIForm>()->Object()->Find("Panel/Window/Extra/LargerBox/Plot/None");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetComponent<Engine::UI::Label>()->PlainText(), GrowthChart::NoLargerBox);
}

} // namespace
