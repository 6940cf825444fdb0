// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Common/Utils/Runtime/Extension/Json/JsonHelper.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/Avatar/AvatarManager.h"
#include "Game/GameFunction/BreedingBox/BreedingBoxManager.h"
#include "Game/GameFunction/Cabinet/CabinetManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"
#include "Game/Support/ColonyWorld.h"

namespace ColonyTest {
namespace {

using Ant::AntInfo;
using Common::Utils::JsonHelper;

// Pins down the exact JSON text of the game's records, since a changed field order or an extra
// field would alter the player's saves. Tests of live state start from a new game, entered and run
// for one frame by SetUp, then change a manager and serialize its Data. Tests of loading parse a
// literal text into a record and look at its values. Two rules run through the expected texts: a
// number equal to zero is left out while an empty list is still written, and read-only values are
// written but not believed when read.
class SaveFormTest : public ColonyWorld {
  protected:
    void SetUp() override {
        ColonyWorld::SetUp();
        EnterGame();
        Frame();
    }
};

TEST_F(SaveFormTest, NewGameRecords) {
    EXPECT_EQ(JsonHelper::ToJson(*Get<Avatar::AvatarManager>().Data), R"({"Money":5000})");
    // The counter of this record is still 0 and so is left out, which leaves an empty object.
    EXPECT_EQ(JsonHelper::ToJson(*Get<Ant::AntManager>().Data), "{}");
    EXPECT_EQ(JsonHelper::ToJson(*Get<BreedingBox::BreedingBoxManager>().Data), "{}");
    EXPECT_EQ(JsonHelper::ToJson(*Get<Inventory::InventoryManager>().Data),
              R"({"AntMap":{"1":[{"TypeId":1,"QueenNumber":1}]},"BreedingBoxMap":{"1":10},"Items":[]})");
    // Cabinet 0 has no "Index" because its index is zero, while cabinets 1 and 2 write theirs
    // twice: once inside "info" and once as the read-only value taken from it.
    EXPECT_EQ(JsonHelper::ToJson(*Get<Cabinet::CabinetManager>().Data),
              R"({"Cabinets":{"0":{"Ants":[],"info":{}},"1":{"Ants":[],"info":{"Index":1},"Index":1},)"
              R"("2":{"Ants":[],"info":{"Index":2},"Index":2}},"SerialId":1})");
}

TEST_F(SaveFormTest, PlacedColonyWritesItsReadOnlyValuesButNotItsReport) {
    auto& cabinets = Get<Cabinet::CabinetManager>();
    // The last two arguments are the cabinet index and the breeding box type, which come back
    // below as "CabinetIndex":2 and "BreedingBoxTypeId":3.
    cabinets.PlaceAnt(AntInfo{.TypeId = 2, .QueenNumber = 1, .WorkerNumber = 4}, 2, 3);
    cabinets.Cabinets().Find(2)->TimePassed(7);
    // Makes sure there is a report to leave out; with an empty one the comparison below would
    // prove nothing.
    ASSERT_FALSE(cabinets.Cabinets().Find(2)->Ants[0].TimePassedMessage.empty());
    const std::string text = JsonHelper::ToJson(*cabinets.Cabinets().Find(2));
    // "Number" is worked out from the record: 1 queen and 3 workers give 4, and the 14 eggs do not
    // count. "SerialId" and "AntTypeId" outside "Info" likewise repeat the values inside it.
    EXPECT_EQ(text,
              R"({"Ants":[{"Info":{"TypeId":2,"QueenNumber":1,"WorkerNumber":3,"EggNumber":14,)"
              R"("SerialId":2,"Time":7},"CabinetIndex":2,"BreedingBoxTypeId":3,"SerialId":2,"AntTypeId":2,)"
              R"("Number":4}],"info":{"Index":2},"Index":2})");
}

TEST_F(SaveFormTest, LoadIgnoresReadOnlyValuesAndContinuesTheCounters) {
    // The read-only values contradict the record on purpose: serial 77 against 5, ant type 4
    // against 1, number 99 against 1, and index 8 against an "info" without an index, which means
    // 0. The checks below expect the record's side each time.
    const std::string saved =
        R"({"Cabinets":{"0":{"Ants":[{"Info":{"TypeId":1,"QueenNumber":1,"SerialId":5,"Time":14},)"
        R"("CabinetIndex":0,"BreedingBoxTypeId":1,"SerialId":77,"AntTypeId":4,"Number":99}],"info":{},"Index":8},)"
        R"("1":{"Ants":[],"info":{"Index":1},"Index":1},"2":{"Ants":[],"info":{"Index":2},"Index":2}},"SerialId":9})";
    std::string error;
    auto data = JsonHelper::ToObject<Cabinet::CabinetManagerData>(saved, &error);
    ASSERT_NE(data, nullptr) << error;
    // Unlike the placed colony's read-only "SerialId", the one at the top level is the record's
    // own counter and has to survive the load.
    EXPECT_EQ(data->SerialId(), 9);
    const Cabinet::Cabinet* first = data->Cabinets.Find(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Index(), 0);
    ASSERT_EQ(first->Ants.size(), 1u);
    EXPECT_EQ(first->Ants[0].SerialId(), 5);
    EXPECT_EQ(first->Ants[0].AntTypeId(), 1);
    EXPECT_EQ(first->Ants[0].Number(), 1);
    EXPECT_EQ(first->Ants[0].Info.Time, 14);
    // Written back, the text is the same apart from the read-only values, which follow the record.
    std::string again = JsonHelper::ToJson(*data);
    EXPECT_NE(again.find(R"("SerialId":5,"AntTypeId":1,"Number":1})"), std::string::npos) << again;

    auto ants = JsonHelper::ToObject<Ant::AntManagerData>(R"({"SerialId":9})", &error);
    ASSERT_NE(ants, nullptr) << error;
    EXPECT_EQ(ants->SerialId(), 9);
    // GenSerialId raises the counter and then returns it, so a stored 9 is the last number given
    // out and 10 comes next.
    EXPECT_EQ(ants->GenSerialId(), 10);
    ants->ContinueAbove(40);
    EXPECT_EQ(ants->GenSerialId(), 41);
    // ContinueAbove can only raise the counter: 40 makes the next number 41, but 3 is below the 41
    // already reached, so the next is 42 and no number is given twice.
    ants->ContinueAbove(3);
    EXPECT_EQ(ants->GenSerialId(), 42);
}

TEST_F(SaveFormTest, WarehouseMapsKeepTheirOrderThroughASave) {
    auto& inventory = Get<Inventory::InventoryManager>();
    inventory.AddAnt(AntInfo{.TypeId = 4, .QueenNumber = 1, .SerialId = 3});
    // Takes away the only ant of type 1. Its key stays in the map with an empty list, as the
    // expected text shows.
    inventory.RemoveAnt(AntInfo{.TypeId = 1, .QueenNumber = 1});
    // The keys start as 1 and grow to 1, 6, 0. Using both boxes of type 6 removes that key and
    // frees its place, which type 3 then fills, so the order written is 1, 3, 0 and not the order
    // of insertion.
    inventory.StorageBreedingBox(6, 2);
    inventory.StorageBreedingBox(0, 1);
    inventory.UseBreedingBox(6, 2);
    inventory.StorageBreedingBox(3, 5); // takes box type 6's place
    Inventory::InventoryItem coins(9, 2);
    coins.Info = Inventory::InventoryInfo{"金币", Inventory::InventoryItemType::Money, 100};
    inventory.AddItem(coins);
    // This item is given no Info, and its text has no "Info" key at all rather than a null one.
    inventory.AddItem(Inventory::InventoryItem(4, 1));
    const std::string text = JsonHelper::ToJson(*inventory.Data);
    EXPECT_EQ(
        text,
        R"({"AntMap":{"1":[],"4":[{"TypeId":4,"QueenNumber":1,"SerialId":3}]},)"
        R"("BreedingBoxMap":{"1":10,"3":5,"0":1},)"
        R"("Items":[{"Id":9,"Number":2,"Info":{"Msg":"金币","ItemType":1,"CustomData":100}},{"Id":4,"Number":1}]})");
    std::string error;
    auto loaded = JsonHelper::ToObject<Inventory::InventoryManagerData>(text, &error);
    ASSERT_NE(loaded, nullptr) << error;
    // Comparing texts instead of values also catches a load that reads everything but changes the
    // order of the keys.
    EXPECT_EQ(JsonHelper::ToJson(*loaded), text);
}

TEST_F(SaveFormTest, PurseAndCalendarRoundTrip) {
    std::string error;
    auto avatar = JsonHelper::ToObject<Avatar::AvatarManagerData>(R"({"Time":35})", &error);
    ASSERT_NE(avatar, nullptr) << error;
    // A missing "Money" is read as 0, not as the 5000 a new game starts with; zero is left out on
    // saving, so an empty purse must come back empty.
    EXPECT_EQ(avatar->Money, 0);
    EXPECT_EQ(avatar->Time, 35);
    // Only zero is left out, so a debt is written like any other amount.
    avatar->Money = -20;
    EXPECT_EQ(JsonHelper::ToJson(*avatar), R"({"Money":-20,"Time":35})");
}

} // namespace
} // namespace ColonyTest
