// SPDX-License-Identifier: GPL-3.0-or-later
// Actions that the rules refuse, sent from the colony screens: the screens add no check of their
// own, so the cabinets and the warehouse refuse, nothing moves, and the player gets a notice.
#include <gtest/gtest.h>

#include <string>

#include "Game/GameFunction/Cabinet/CabinetManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"
#include "Game/Support/ScreenWorld.h"
#include "Game/UI/UIForm/Cabinet/Ant/AntItem.h"
#include "Game/UI/UIForm/Cabinet/CabinetUIForm.h"
#include "Game/UI/UIForm/Cabinet/ReplaceAntBoxUIForm.h"
#include "Game/UI/UIForm/Inventory/PlaceAntChooseBreedingBoxUIForm.h"

namespace {

using Game::GameFunction::Ant::AntInfo;
using Game::GameFunction::Cabinet::CabinetManager;
using Game::GameFunction::Inventory::InventoryManager;
using namespace Game::UI;

// Each test puts a screen into a state where an action is on offer, changes the cabinet or
// warehouse behind it, then triggers the action. The refusal is checked from both sides: exactly
// one new notice, and stock that did not change.
class RefusedActionsTest : public ::testing::Test, public ScreenTest::ScreenWorld {
  protected:
    RefusedActionsTest() {
        AntInfo colony;
        colony.TypeId = 1;
        colony.QueenNumber = 1;
        colony.WorkerNumber = 3;
        colony.SerialId = 40;
        Cabinets().Cabinets().Find(1)->PlaceAnt(colony, 1);
    }
    InventoryManager& Warehouse() { return *Function<InventoryManager>(); }
    CabinetManager& Cabinets() { return *Function<CabinetManager>(); }
    // Opens a new form on cabinet 1 with every call and lets 0.2 seconds pass before collecting
    // the rows. The result is null when no row is shown, so callers assert on it first.
    AntItem* FirstRow() {
        auto* form = Open<CabinetUIForm>(std::int32_t{1});
        Seconds(0.2f);
        auto rows = ShownRows<AntItem>(*form->Object());
        return rows.empty() ? nullptr : rows[0];
    }
    // The notices delivered since `before`, as the game procedure would show them.
    std::size_t NoticesSince(std::size_t before) const { return Notices.size() - before; }
};

TEST_F(RefusedActionsTest, StoringOrPackingAColonyThatLeftTheCabinetMeanwhileIsRefusedWithANotice) {
    for (bool pack : {false, true}) {
        SCOPED_TRACE(pack ? "pack" : "store");
        AntItem* row = FirstRow();
        ASSERT_NE(row, nullptr);
        pack ? row->Pack() : row->Storage();
        Step();
        // The colony goes by another way while the confirmation is open.
        auto colony = Cabinets().Cabinets().Find(1)->Ants[0];
        // The colony was copied out by value just above, so emptying the list does not lose it and
        // it can be put back after the checks.
        Cabinets().Cabinets().Find(1)->Ants.clear();
        // Counted only now, so that a notice raised while opening the form or the confirmation
        // does not count towards the one expected.
        const std::size_t before = Notices.size();
        const auto boxes = Warehouse().BreedingBoxMap();
        Confirm();
        Steps(2);
        EXPECT_EQ(NoticesSince(before), 1u);
        EXPECT_TRUE(Warehouse().BreedingBoxMap() == boxes) << "no box came from nothing";
        // The second pass needs a colony in cabinet 1 again, or FirstRow would have no row to
        // return.
        Cabinets().Cabinets().Find(1)->Ants.push_back(colony);
        Top<CabinetUIForm>()->Close(true);
        Step();
    }
}

TEST_F(RefusedActionsTest, ChangingToABoxTheWarehouseNoLongerHoldsIsRefusedWithANotice) {
    Engine::Core::Dictionary<std::int32_t, std::int32_t> boxes;
    // Box type 3 differs from the colony's type 1, and as the only entry it accounts for the
    // single option asserted below.
    boxes[3] = 1;
    Warehouse().SetBreedingBoxMap(boxes);
    AntItem* row = FirstRow();
    ASSERT_NE(row, nullptr);
    row->ReplaceBox();
    Steps(2);
    auto* replace = Top<ReplaceAntBoxUIForm>();
    ASSERT_NE(replace, nullptr);
    auto options = ShownOptions(*replace->Object());
    ASSERT_EQ(options.size(), 1u);
    Choose(options[0]);
    // This has to follow the choice: emptied earlier, the warehouse would leave no option to pick.
    Warehouse().SetBreedingBoxMap({}); // the box went meanwhile
    const std::size_t before = Notices.size();
    Press(replace->ReplaceButton);
    Seconds(0.4f);
    EXPECT_EQ(NoticesSince(before), 1u);
    EXPECT_EQ(Cabinets().Cabinets().Find(1)->Ants[0].BreedingBoxTypeId, 1);
    // Zero entries also shows that the old type 1 box was not handed back to the warehouse.
    EXPECT_EQ(Warehouse().BreedingBoxMap().Count(), 0u);
}

TEST_F(RefusedActionsTest, PlacingAColonyTheWarehouseNoLongerHoldsIsRefusedWithANotice) {
    auto info = std::make_shared<PlaceAntInfo>();
    info->AntInfo = Warehouse().AntMap().Find(1)->front();
    info->CabinetIndex = 2;
    info->BreedingBoxTypeId = 1;
    auto* boxes = Open<PlaceAntChooseBreedingBoxUIForm>(info);
    ASSERT_NE(boxes, nullptr);
    // Only the list under key 1 is emptied, after the form has received its colony through info.
    Warehouse().AntMap().Find(1)->clear(); // the colony went meanwhile
    const std::size_t before = Notices.size();
    Press(boxes->PlaceButton);
    Steps(3);
    EXPECT_EQ(NoticesSince(before), 1u);
    EXPECT_TRUE(Cabinets().Cabinets().Find(2)->Ants.empty()) << "no colony came from nothing";
    // The test never sets this count, so 10 is the starting stock; taking the box before refusing
    // would leave 9.
    EXPECT_EQ(*Warehouse().BreedingBoxMap().Find(1), 10);
}

} // namespace
