// SPDX-License-Identifier: GPL-3.0-or-later
// Every game event: construction equals Clear(), Creat copies its arguments in order, the object
// goes back to its pool after delivery (cleared) and is handed out again, and ids are distinct.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/Event/EventService.h"

#include "Game/Event/Ant/AntAddToInventoryEventArgs.h"
#include "Game/Event/Ant/AntRemoveFromInventoryEventArgs.h"
#include "Game/Event/Ant/ListingAntEventArgs.h"
#include "Game/Event/Ant/PackAntEventArgs.h"
#include "Game/Event/Ant/PlaceAntEventArgs.h"
#include "Game/Event/Ant/ReplaceAntBoxEventArgs.h"
#include "Game/Event/Ant/StorageAntEventArgs.h"
#include "Game/Event/Avatar/IncreaseMoneyEventArgs.h"
#include "Game/Event/Avatar/MoneyChangedEventArgs.h"
#include "Game/Event/Avatar/ReduceMoneyEventArgs.h"
#include "Game/Event/BreedingBox/BreedingBoxAddToInventoryEventArgs.h"
#include "Game/Event/BreedingBox/BreedingBoxRemoveFromInventoryEventArgs.h"
#include "Game/Event/BreedingBox/ListingBreedingBoxEventArgs.h"
#include "Game/Event/BreedingBox/StorageBreedingBoxEventArgs.h"
#include "Game/Event/BreedingBox/UseBreedingBoxEventArgs.h"
#include "Game/Event/Collection/BlockChangedEventArgs.h"
#include "Game/Event/Collection/ClickBlockEventArgs.h"
#include "Game/Event/Collection/GetBlockPrizeEventArgs.h"
#include "Game/Event/Collection/MiniGameFinishEventArgs.h"
#include "Game/Event/Collection/MiniGameTimeUsedEventArgs.h"
#include "Game/Event/Collection/StepUsedEventArgs.h"
#include "Game/Event/GoToMainMenuEventArgs.h"
#include "Game/Event/Inventory/InventoryItemAddEventArgs.h"
#include "Game/Event/Inventory/InventoryItemRemoveEventArgs.h"
#include "Game/Event/NoticePopupEventArgs.h"
#include "Game/Event/Shop/BuyAntOrderEventArgs.h"
#include "Game/Event/Shop/BuyBreedingBoxOrderEventArgs.h"
#include "Game/Event/Shop/DownAntOrderEventArgs.h"
#include "Game/Event/Shop/DownBreedingBoxOrderEventArgs.h"
#include "Game/Event/Shop/UpAntOrderEventArgs.h"
#include "Game/Event/Shop/UpBreedingBoxOrderEventArgs.h"
#include "Game/Event/Shop/UpdateShopOrderEventArgs.h"
#include "Game/Event/Time/TimeChangedEventArgs.h"
#include "Game/Event/Time/TimePassedEventArgs.h"

namespace {

using Game::GameFunction::Ant::AntInfo;
using Game::GameFunction::Shop::AntOrder;
using Game::GameFunction::Shop::BreedingBoxOrder;
using namespace Game::Event;

// Eight different non-zero values, so a payload that was dropped or reset can't pass for this one.
// Each call builds a new equal value, which lets a test pass one Sample() to Creat and compare the
// field with another by content rather than by address.
AntInfo Sample() {
    return AntInfo{1, 2, 3, 4, 5, 6, 7, 8};
}

// Order payloads are only carried, never looked into, so a stand-in address (sharing ownership of
// an int) shows that the very same reference arrives.
template <class T> std::shared_ptr<T> StandIn(const std::shared_ptr<int>& owner) {
    // This uses the aliasing constructor of shared_ptr: the result shares the control block of
    // owner but stores the int's address under the type T. No T exists at that address, so the
    // pointer may be copied, compared and reset but never dereferenced. When the last reference
    // goes, the int is deleted as an int and no destructor of T runs.
    return std::shared_ptr<T>(owner, reinterpret_cast<T*>(owner.get()));
}

// GoogleTest builds a new fixture for each TEST_F, so the event service and the order payloads
// start fresh every time. Creat is static and takes no service, so the pools it draws from are not
// part of the fixture. That is why each test delivers all the pooled objects it took before it
// ends.
class EventsTest : public ::testing::Test {
  protected:
    // It has to be declared before the two orders, because members are initialised in declaration
    // order and both orders are built from it. The value 0 is never read; only the address and the
    // reference count matter.
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    // This holds the same address as boxOrder under another static type. The two are never
    // compared with each other, and an order test uses just the one that its event's Creat is
    // given.
    std::shared_ptr<AntOrder> antOrder = StandIn<AntOrder>(owner);
    std::shared_ptr<BreedingBoxOrder> boxOrder = StandIn<BreedingBoxOrder>(owner);
    // As the last member it is destroyed first, so the service is gone before the order references
    // and their owner are released.
    Engine::Event::EventService events;

    // Fires e with no handler: it is dropped, cleared and returned to its pool.
    template <class E> void Deliver(E* e) {
        // ASSERT_TRUE needs a function returning void, and on failure it leaves only Deliver, not
        // the calling test. The fixture itself is passed as the sender.
        ASSERT_TRUE(events.Fire(this, e));
        // Fire and Update are paired here so that nothing stays pending when Deliver returns. The
        // callers depend on that: right afterwards they read the cleared fields and expect the
        // next Creat to hand out this very object.
        events.Update();
    }
};

// The plain form of the sequence that the other event tests repeat, here without any payload. With
// e = A, delivery puts A back, again receives A, and second has to be another object B because A
// is still out.
TEST_F(EventsTest, GoToMainMenu) {
    // A local object shows that the class can be default-constructed outside the pool. It is never
    // given to Deliver, since delivery hands its object to the pool and this one belongs to the
    // stack.
    GoToMainMenuEventArgs fresh;
    GoToMainMenuEventArgs* e = GoToMainMenuEventArgs::Creat();
    // The id reported by the object must match the static constant of its own class. Two classes
    // that shared one number would both pass this check; only the EventIds test at the end
    // compares ids across classes.
    EXPECT_EQ(e->Id(), GoToMainMenuEventArgs::EventId);
    Deliver(e);
    // This Creat must follow the delivery of e. Called earlier, while e was still out, it would
    // have to give a different object and the next check would fail.
    GoToMainMenuEventArgs* again = GoToMainMenuEventArgs::Creat();
    EXPECT_EQ(again, e);
    // Taken while again has not been delivered yet. If again were delivered first, the pool could
    // hand the same object out a second time and the inequality below would prove nothing.
    GoToMainMenuEventArgs* second = GoToMainMenuEventArgs::Creat();
    EXPECT_NE(second, again); // two queued at once are two objects
    // The last two deliveries return both objects, so the test ends with nothing taken from the
    // pool. EXPECT_ checks don't stop the test, so these lines run even if a comparison above has
    // failed.
    Deliver(again);
    Deliver(second);
}

// Both arguments are strings, so the compiler would accept them in the wrong order. The differing
// texts reveal it: after a swap Title would hold "text1" where "text0" is expected.
TEST_F(EventsTest, NoticePopup) {
    NoticePopupEventArgs fresh;
    // The starting values are checked on a fresh object and compared with the same empty strings
    // after delivery. Together the two checks show that clearing brings the object back to its
    // constructed state.
    EXPECT_EQ(fresh.Title, std::string());
    EXPECT_EQ(fresh.Content, std::string());
    NoticePopupEventArgs* e = NoticePopupEventArgs::Creat(std::string("text0"), std::string("text1"));
    EXPECT_EQ(e->Id(), NoticePopupEventArgs::EventId);
    EXPECT_EQ(e->Title, std::string("text0"));
    EXPECT_EQ(e->Content, std::string("text1"));
    Deliver(e);
    // The pointer can still be read here because the pool keeps the object instead of deleting it.
    // The reads have to come before the next Creat: again is the same object, so from then on
    // e->Title would be "text0" once more.
    EXPECT_EQ(e->Title, std::string());   // read after delivery: cleared
    EXPECT_EQ(e->Content, std::string()); // read after delivery: cleared
    NoticePopupEventArgs* again = NoticePopupEventArgs::Creat(std::string("text0"), std::string("text1"));
    EXPECT_EQ(again, e);
    NoticePopupEventArgs* second = NoticePopupEventArgs::Creat(std::string("text0"), std::string("text1"));
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// A negative number of days is used on purpose as a mere value: it differs from the cleared 0, and
// it shows that Creat stores what it is given without rejecting or clamping it.
TEST_F(EventsTest, TimePassed) {
    TimePassedEventArgs fresh;
    EXPECT_EQ(fresh.Days, 0);
    TimePassedEventArgs* e = TimePassedEventArgs::Creat(-7);
    EXPECT_EQ(e->Id(), TimePassedEventArgs::EventId);
    EXPECT_EQ(e->Days, -7);
    Deliver(e);
    EXPECT_EQ(e->Days, 0); // read after delivery: cleared
    TimePassedEventArgs* again = TimePassedEventArgs::Creat(-7);
    EXPECT_EQ(again, e);
    TimePassedEventArgs* second = TimePassedEventArgs::Creat(-7);
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// There is no field to compare, so only the id and the reuse of the object are checked. If this
// event ever gains a payload, its starting value, its copy and its clearing need checks like those
// in TimePassed.
TEST_F(EventsTest, TimeChanged) {
    TimeChangedEventArgs fresh;
    TimeChangedEventArgs* e = TimeChangedEventArgs::Creat();
    EXPECT_EQ(e->Id(), TimeChangedEventArgs::EventId);
    Deliver(e);
    TimeChangedEventArgs* again = TimeChangedEventArgs::Creat();
    EXPECT_EQ(again, e);
    TimeChangedEventArgs* second = TimeChangedEventArgs::Creat();
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

TEST_F(EventsTest, AntAddToInventory) {
    AntAddToInventoryEventArgs fresh;
    // The empty state is a missing value, not an AntInfo full of zeros. An optional that holds a
    // default AntInfo compares unequal to nullopt, so clearing the members without emptying the
    // optional would fail here and after delivery.
    EXPECT_EQ(fresh.Info, std::nullopt);
    AntAddToInventoryEventArgs* e = AntAddToInventoryEventArgs::Creat(Sample());
    EXPECT_EQ(e->Id(), AntAddToInventoryEventArgs::EventId);
    // Two optionals are equal when both are empty or when both hold equal values. The check
    // therefore fails if Info was left empty as well as if its content was changed on the way.
    EXPECT_EQ(e->Info, std::optional<AntInfo>(Sample()));
    Deliver(e);
    EXPECT_EQ(e->Info, std::nullopt); // read after delivery: cleared
    AntAddToInventoryEventArgs* again = AntAddToInventoryEventArgs::Creat(Sample());
    EXPECT_EQ(again, e);
    AntAddToInventoryEventArgs* second = AntAddToInventoryEventArgs::Creat(Sample());
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// The payload has the same shape as that of AntAddToInventory, an optional Info and nothing else.
// Only the class differs, so the id check matters most here: it would catch an Id() that returns
// the constant of the sibling class.
TEST_F(EventsTest, AntRemoveFromInventory) {
    AntRemoveFromInventoryEventArgs fresh;
    EXPECT_EQ(fresh.Info, std::nullopt);
    AntRemoveFromInventoryEventArgs* e = AntRemoveFromInventoryEventArgs::Creat(Sample());
    EXPECT_EQ(e->Id(), AntRemoveFromInventoryEventArgs::EventId);
    EXPECT_EQ(e->Info, std::optional<AntInfo>(Sample()));
    Deliver(e);
    EXPECT_EQ(e->Info, std::nullopt); // read after delivery: cleared
    AntRemoveFromInventoryEventArgs* again = AntRemoveFromInventoryEventArgs::Creat(Sample());
    EXPECT_EQ(again, e);
    AntRemoveFromInventoryEventArgs* second = AntRemoveFromInventoryEventArgs::Creat(Sample());
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// The third event that carries just an Info. All three tests expect the first Creat after a
// delivery to return the object just delivered, which holds only as long as nothing else takes an
// object of this class in between.
TEST_F(EventsTest, ListingAnt) {
    ListingAntEventArgs fresh;
    EXPECT_EQ(fresh.Info, std::nullopt);
    ListingAntEventArgs* e = ListingAntEventArgs::Creat(Sample());
    EXPECT_EQ(e->Id(), ListingAntEventArgs::EventId);
    EXPECT_EQ(e->Info, std::optional<AntInfo>(Sample()));
    Deliver(e);
    EXPECT_EQ(e->Info, std::nullopt); // read after delivery: cleared
    ListingAntEventArgs* again = ListingAntEventArgs::Creat(Sample());
    EXPECT_EQ(again, e);
    ListingAntEventArgs* second = ListingAntEventArgs::Creat(Sample());
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// The integers follow the position of the argument: Info is first, the second argument is -7 * 2 =
// -14 and the third is -7 * 3 = -21. If Creat mixed up the last two, CabinetIndex would be -21 and
// the check for -14 would fail.
TEST_F(EventsTest, PlaceAnt) {
    PlaceAntEventArgs fresh;
    EXPECT_EQ(fresh.Info, std::nullopt);
    EXPECT_EQ(fresh.CabinetIndex, 0);
    EXPECT_EQ(fresh.BreedingBoxTypeId, 0);
    PlaceAntEventArgs* e = PlaceAntEventArgs::Creat(Sample(), -14, -21);
    EXPECT_EQ(e->Id(), PlaceAntEventArgs::EventId);
    EXPECT_EQ(e->Info, std::optional<AntInfo>(Sample()));
    EXPECT_EQ(e->CabinetIndex, -14);
    EXPECT_EQ(e->BreedingBoxTypeId, -21);
    Deliver(e);
    // All three fields are checked, because a Clear() that forgot one would let an old value into
    // the next use of the object. A leftover CabinetIndex of -14, for example, would show up here.
    EXPECT_EQ(e->Info, std::nullopt);   // read after delivery: cleared
    EXPECT_EQ(e->CabinetIndex, 0);      // read after delivery: cleared
    EXPECT_EQ(e->BreedingBoxTypeId, 0); // read after delivery: cleared
    PlaceAntEventArgs* again = PlaceAntEventArgs::Creat(Sample(), -14, -21);
    EXPECT_EQ(again, e);
    PlaceAntEventArgs* second = PlaceAntEventArgs::Creat(Sample(), -14, -21);
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// It takes the same arguments in the same order as PlaceAnt, so a call written for one class
// compiles for the other. The type of e and the id check keep the two apart.
TEST_F(EventsTest, PackAnt) {
    PackAntEventArgs fresh;
    EXPECT_EQ(fresh.Info, std::nullopt);
    EXPECT_EQ(fresh.CabinetIndex, 0);
    EXPECT_EQ(fresh.BreedingBoxTypeId, 0);
    PackAntEventArgs* e = PackAntEventArgs::Creat(Sample(), -14, -21);
    EXPECT_EQ(e->Id(), PackAntEventArgs::EventId);
    EXPECT_EQ(e->Info, std::optional<AntInfo>(Sample()));
    EXPECT_EQ(e->CabinetIndex, -14);
    EXPECT_EQ(e->BreedingBoxTypeId, -21);
    Deliver(e);
    EXPECT_EQ(e->Info, std::nullopt);   // read after delivery: cleared
    EXPECT_EQ(e->CabinetIndex, 0);      // read after delivery: cleared
    EXPECT_EQ(e->BreedingBoxTypeId, 0); // read after delivery: cleared
    PackAntEventArgs* again = PackAntEventArgs::Creat(Sample(), -14, -21);
    EXPECT_EQ(again, e);
    PackAntEventArgs* second = PackAntEventArgs::Creat(Sample(), -14, -21);
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// Both arguments are plain integers, with the cabinet first and the serial number second. The
// values -7 and -14 stand for first and second position, so a reversed assignment fails on both
// fields.
TEST_F(EventsTest, StorageAnt) {
    StorageAntEventArgs fresh;
    EXPECT_EQ(fresh.CabinetIndex, 0);
    EXPECT_EQ(fresh.SerialId, 0);
    StorageAntEventArgs* e = StorageAntEventArgs::Creat(-7, -14);
    EXPECT_EQ(e->Id(), StorageAntEventArgs::EventId);
    EXPECT_EQ(e->CabinetIndex, -7);
    EXPECT_EQ(e->SerialId, -14);
    Deliver(e);
    EXPECT_EQ(e->CabinetIndex, 0); // read after delivery: cleared
    EXPECT_EQ(e->SerialId, 0);     // read after delivery: cleared
    StorageAntEventArgs* again = StorageAntEventArgs::Creat(-7, -14);
    EXPECT_EQ(again, e);
    StorageAntEventArgs* second = StorageAntEventArgs::Creat(-7, -14);
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// The serial number comes first here and the cabinet second, the reverse of StorageAnt. The field
// is also spelled SerialID rather than SerialId. A caller that moves from one event to the other
// has to swap the arguments, and the compiler won't point it out.
TEST_F(EventsTest, ReplaceAntBox) {
    ReplaceAntBoxEventArgs fresh;
    EXPECT_EQ(fresh.SerialID, 0);
    EXPECT_EQ(fresh.CabinetIndex, 0);
    EXPECT_EQ(fresh.BreedingBoxTypeId, 0);
    ReplaceAntBoxEventArgs* e = ReplaceAntBoxEventArgs::Creat(-7, -14, -21);
    EXPECT_EQ(e->Id(), ReplaceAntBoxEventArgs::EventId);
    EXPECT_EQ(e->SerialID, -7);
    EXPECT_EQ(e->CabinetIndex, -14);
    EXPECT_EQ(e->BreedingBoxTypeId, -21);
    // Each of the three integers was non-zero up to this call, so the zeros read next can only
    // come from the clearing and not from a field that Creat never set.
    Deliver(e);
    EXPECT_EQ(e->SerialID, 0);          // read after delivery: cleared
    EXPECT_EQ(e->CabinetIndex, 0);      // read after delivery: cleared
    EXPECT_EQ(e->BreedingBoxTypeId, 0); // read after delivery: cleared
    ReplaceAntBoxEventArgs* again = ReplaceAntBoxEventArgs::Creat(-7, -14, -21);
    EXPECT_EQ(again, e);
    ReplaceAntBoxEventArgs* second = ReplaceAntBoxEventArgs::Creat(-7, -14, -21);
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// First of five events with the same pair, TypeId and then Number. Both are integers, so the order
// is held only by the distinct values: TypeId must be -7 and Number -14.
TEST_F(EventsTest, BreedingBoxAddToInventory) {
    BreedingBoxAddToInventoryEventArgs fresh;
    EXPECT_EQ(fresh.TypeId, 0);
    EXPECT_EQ(fresh.Number, 0);
    BreedingBoxAddToInventoryEventArgs* e = BreedingBoxAddToInventoryEventArgs::Creat(-7, -14);
    EXPECT_EQ(e->Id(), BreedingBoxAddToInventoryEventArgs::EventId);
    EXPECT_EQ(e->TypeId, -7);
    EXPECT_EQ(e->Number, -14);
    Deliver(e);
    EXPECT_EQ(e->TypeId, 0); // read after delivery: cleared
    EXPECT_EQ(e->Number, 0); // read after delivery: cleared
    BreedingBoxAddToInventoryEventArgs* again = BreedingBoxAddToInventoryEventArgs::Creat(-7, -14);
    EXPECT_EQ(again, e);
    BreedingBoxAddToInventoryEventArgs* second = BreedingBoxAddToInventoryEventArgs::Creat(-7, -14);
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// The number to remove is passed as it stands. The event gives no meaning to the sign: -14 arrives
// as -14, and nothing is negated because the event is about removal.
TEST_F(EventsTest, BreedingBoxRemoveFromInventory) {
    BreedingBoxRemoveFromInventoryEventArgs fresh;
    EXPECT_EQ(fresh.TypeId, 0);
    EXPECT_EQ(fresh.Number, 0);
    BreedingBoxRemoveFromInventoryEventArgs* e = BreedingBoxRemoveFromInventoryEventArgs::Creat(-7, -14);
    EXPECT_EQ(e->Id(), BreedingBoxRemoveFromInventoryEventArgs::EventId);
    EXPECT_EQ(e->TypeId, -7);
    EXPECT_EQ(e->Number, -14);
    Deliver(e);
    EXPECT_EQ(e->TypeId, 0); // read after delivery: cleared
    EXPECT_EQ(e->Number, 0); // read after delivery: cleared
    BreedingBoxRemoveFromInventoryEventArgs* again = BreedingBoxRemoveFromInventoryEventArgs::Creat(-7, -14);
    EXPECT_EQ(again, e);
    BreedingBoxRemoveFromInventoryEventArgs* second = BreedingBoxRemoveFromInventoryEventArgs::Creat(-7, -14);
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// Unlike ListingAnt, which carries a whole AntInfo, this event names a type and a count. Its empty
// state is therefore a pair of zeros and not a missing value.
TEST_F(EventsTest, ListingBreedingBox) {
    ListingBreedingBoxEventArgs fresh;
    EXPECT_EQ(fresh.TypeId, 0);
    EXPECT_EQ(fresh.Number, 0);
    ListingBreedingBoxEventArgs* e = ListingBreedingBoxEventArgs::Creat(-7, -14);
    EXPECT_EQ(e->Id(), ListingBreedingBoxEventArgs::EventId);
    EXPECT_EQ(e->TypeId, -7);
    EXPECT_EQ(e->Number, -14);
    Deliver(e);
    // A cleared event can't be told from one created with (0, 0), as there is no separate mark for
    // an empty payload. Code that keeps the pointer after delivery would read zeros and get no
    // error.
    EXPECT_EQ(e->TypeId, 0); // read after delivery: cleared
    EXPECT_EQ(e->Number, 0); // read after delivery: cleared
    ListingBreedingBoxEventArgs* again = ListingBreedingBoxEventArgs::Creat(-7, -14);
    EXPECT_EQ(again, e);
    ListingBreedingBoxEventArgs* second = ListingBreedingBoxEventArgs::Creat(-7, -14);
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// StorageAnt identifies its subject by cabinet and serial number, while this event uses TypeId and
// Number. The integers are the same kind in both, so arguments meant for one would compile for the
// other.
TEST_F(EventsTest, StorageBreedingBox) {
    StorageBreedingBoxEventArgs fresh;
    EXPECT_EQ(fresh.TypeId, 0);
    EXPECT_EQ(fresh.Number, 0);
    StorageBreedingBoxEventArgs* e = StorageBreedingBoxEventArgs::Creat(-7, -14);
    EXPECT_EQ(e->Id(), StorageBreedingBoxEventArgs::EventId);
    EXPECT_EQ(e->TypeId, -7);
    EXPECT_EQ(e->Number, -14);
    Deliver(e);
    EXPECT_EQ(e->TypeId, 0); // read after delivery: cleared
    EXPECT_EQ(e->Number, 0); // read after delivery: cleared
    StorageBreedingBoxEventArgs* again = StorageBreedingBoxEventArgs::Creat(-7, -14);
    EXPECT_EQ(again, e);
    StorageBreedingBoxEventArgs* second = StorageBreedingBoxEventArgs::Creat(-7, -14);
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// Last of the five TypeId and Number events. A change to the argument order in one of them should
// be made in all five, or calls that look alike will mean different things.
TEST_F(EventsTest, UseBreedingBox) {
    UseBreedingBoxEventArgs fresh;
    EXPECT_EQ(fresh.TypeId, 0);
    EXPECT_EQ(fresh.Number, 0);
    UseBreedingBoxEventArgs* e = UseBreedingBoxEventArgs::Creat(-7, -14);
    EXPECT_EQ(e->Id(), UseBreedingBoxEventArgs::EventId);
    EXPECT_EQ(e->TypeId, -7);
    EXPECT_EQ(e->Number, -14);
    Deliver(e);
    EXPECT_EQ(e->TypeId, 0); // read after delivery: cleared
    EXPECT_EQ(e->Number, 0); // read after delivery: cleared
    UseBreedingBoxEventArgs* again = UseBreedingBoxEventArgs::Creat(-7, -14);
    EXPECT_EQ(again, e);
    UseBreedingBoxEventArgs* second = UseBreedingBoxEventArgs::Creat(-7, -14);
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// The pair is called ItemId and ItemNumber here, but the position rule is the same: first argument
// -7, second -14.
TEST_F(EventsTest, InventoryItemAdd) {
    InventoryItemAddEventArgs fresh;
    EXPECT_EQ(fresh.ItemId, 0);
    EXPECT_EQ(fresh.ItemNumber, 0);
    InventoryItemAddEventArgs* e = InventoryItemAddEventArgs::Creat(-7, -14);
    EXPECT_EQ(e->Id(), InventoryItemAddEventArgs::EventId);
    EXPECT_EQ(e->ItemId, -7);
    EXPECT_EQ(e->ItemNumber, -14);
    Deliver(e);
    EXPECT_EQ(e->ItemId, 0);     // read after delivery: cleared
    EXPECT_EQ(e->ItemNumber, 0); // read after delivery: cleared
    InventoryItemAddEventArgs* again = InventoryItemAddEventArgs::Creat(-7, -14);
    EXPECT_EQ(again, e);
    InventoryItemAddEventArgs* second = InventoryItemAddEventArgs::Creat(-7, -14);
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// It mirrors InventoryItemAdd field by field. Adding and removing are told apart by the event
// class alone, since ItemNumber keeps the sign it was given in both.
TEST_F(EventsTest, InventoryItemRemove) {
    InventoryItemRemoveEventArgs fresh;
    EXPECT_EQ(fresh.ItemId, 0);
    EXPECT_EQ(fresh.ItemNumber, 0);
    InventoryItemRemoveEventArgs* e = InventoryItemRemoveEventArgs::Creat(-7, -14);
    EXPECT_EQ(e->Id(), InventoryItemRemoveEventArgs::EventId);
    EXPECT_EQ(e->ItemId, -7);
    EXPECT_EQ(e->ItemNumber, -14);
    Deliver(e);
    EXPECT_EQ(e->ItemId, 0);     // read after delivery: cleared
    EXPECT_EQ(e->ItemNumber, 0); // read after delivery: cleared
    InventoryItemRemoveEventArgs* again = InventoryItemRemoveEventArgs::Creat(-7, -14);
    EXPECT_EQ(again, e);
    InventoryItemRemoveEventArgs* second = InventoryItemRemoveEventArgs::Creat(-7, -14);
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

TEST_F(EventsTest, BuyAntOrder) {
    BuyAntOrderEventArgs fresh;
    // For the order events the empty state is a null reference.
    EXPECT_EQ(fresh.Order, nullptr);
    BuyAntOrderEventArgs* e = BuyAntOrderEventArgs::Creat(antOrder);
    EXPECT_EQ(e->Id(), BuyAntOrderEventArgs::EventId);
    EXPECT_EQ(e->Order, antOrder);
    Deliver(e);
    // The reset matters beyond stale data: an idle object in the pool that still held its order
    // would keep that order alive until the object's next use.
    EXPECT_EQ(e->Order, nullptr); // read after delivery: cleared
    BuyAntOrderEventArgs* again = BuyAntOrderEventArgs::Creat(antOrder);
    EXPECT_EQ(again, e);
    // Now again and second refer to the same order at once. Sharing a payload is fine; what has to
    // differ is the event object that carries it.
    BuyAntOrderEventArgs* second = BuyAntOrderEventArgs::Creat(antOrder);
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// It uses boxOrder, whose address equals that of antOrder. The value alone couldn't show a mix-up
// of the two kinds of order; the static types do that at compile time.
TEST_F(EventsTest, BuyBreedingBoxOrder) {
    BuyBreedingBoxOrderEventArgs fresh;
    EXPECT_EQ(fresh.Order, nullptr);
    BuyBreedingBoxOrderEventArgs* e = BuyBreedingBoxOrderEventArgs::Creat(boxOrder);
    EXPECT_EQ(e->Id(), BuyBreedingBoxOrderEventArgs::EventId);
    EXPECT_EQ(e->Order, boxOrder);
    Deliver(e);
    EXPECT_EQ(e->Order, nullptr); // read after delivery: cleared
    BuyBreedingBoxOrderEventArgs* again = BuyBreedingBoxOrderEventArgs::Creat(boxOrder);
    EXPECT_EQ(again, e);
    BuyBreedingBoxOrderEventArgs* second = BuyBreedingBoxOrderEventArgs::Creat(boxOrder);
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// It has the same payload and empty state as BuyAntOrder, so the class of the event is all that
// says what is to happen to the order.
TEST_F(EventsTest, DownAntOrder) {
    DownAntOrderEventArgs fresh;
    EXPECT_EQ(fresh.Order, nullptr);
    DownAntOrderEventArgs* e = DownAntOrderEventArgs::Creat(antOrder);
    EXPECT_EQ(e->Id(), DownAntOrderEventArgs::EventId);
    EXPECT_EQ(e->Order, antOrder);
    Deliver(e);
    // The fixture still holds antOrder at this point, so the null shows that the event let go of
    // its own reference, not that the order has ceased to exist.
    EXPECT_EQ(e->Order, nullptr); // read after delivery: cleared
    DownAntOrderEventArgs* again = DownAntOrderEventArgs::Creat(antOrder);
    EXPECT_EQ(again, e);
    DownAntOrderEventArgs* second = DownAntOrderEventArgs::Creat(antOrder);
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// The breeding box counterpart of DownAntOrder. Each kind of order has its own event class, so a
// handler gets an Order of a known type and needs no cast.
TEST_F(EventsTest, DownBreedingBoxOrder) {
    DownBreedingBoxOrderEventArgs fresh;
    EXPECT_EQ(fresh.Order, nullptr);
    DownBreedingBoxOrderEventArgs* e = DownBreedingBoxOrderEventArgs::Creat(boxOrder);
    EXPECT_EQ(e->Id(), DownBreedingBoxOrderEventArgs::EventId);
    EXPECT_EQ(e->Order, boxOrder);
    Deliver(e);
    EXPECT_EQ(e->Order, nullptr); // read after delivery: cleared
    DownBreedingBoxOrderEventArgs* again = DownBreedingBoxOrderEventArgs::Creat(boxOrder);
    EXPECT_EQ(again, e);
    DownBreedingBoxOrderEventArgs* second = DownBreedingBoxOrderEventArgs::Creat(boxOrder);
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// The order passed to Creat stays usable by the fixture: it is used three times in this test, for
// e, again and second, and must not be emptied by the first call.
TEST_F(EventsTest, UpAntOrder) {
    UpAntOrderEventArgs fresh;
    EXPECT_EQ(fresh.Order, nullptr);
    UpAntOrderEventArgs* e = UpAntOrderEventArgs::Creat(antOrder);
    EXPECT_EQ(e->Id(), UpAntOrderEventArgs::EventId);
    EXPECT_EQ(e->Order, antOrder);
    Deliver(e);
    EXPECT_EQ(e->Order, nullptr); // read after delivery: cleared
    UpAntOrderEventArgs* again = UpAntOrderEventArgs::Creat(antOrder);
    EXPECT_EQ(again, e);
    UpAntOrderEventArgs* second = UpAntOrderEventArgs::Creat(antOrder);
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

TEST_F(EventsTest, UpBreedingBoxOrder) {
    UpBreedingBoxOrderEventArgs fresh;
    EXPECT_EQ(fresh.Order, nullptr);
    UpBreedingBoxOrderEventArgs* e = UpBreedingBoxOrderEventArgs::Creat(boxOrder);
    EXPECT_EQ(e->Id(), UpBreedingBoxOrderEventArgs::EventId);
    EXPECT_EQ(e->Order, boxOrder);
    Deliver(e);
    EXPECT_EQ(e->Order, nullptr); // read after delivery: cleared
    UpBreedingBoxOrderEventArgs* again = UpBreedingBoxOrderEventArgs::Creat(boxOrder);
    EXPECT_EQ(again, e);
    UpBreedingBoxOrderEventArgs* second = UpBreedingBoxOrderEventArgs::Creat(boxOrder);
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// It carries no order despite its name, so whoever receives it has to find out elsewhere what
// changed. The test is limited to the id and the reuse of the object.
TEST_F(EventsTest, UpdateShopOrder) {
    UpdateShopOrderEventArgs fresh;
    UpdateShopOrderEventArgs* e = UpdateShopOrderEventArgs::Creat();
    EXPECT_EQ(e->Id(), UpdateShopOrderEventArgs::EventId);
    Deliver(e);
    UpdateShopOrderEventArgs* again = UpdateShopOrderEventArgs::Creat();
    EXPECT_EQ(again, e);
    UpdateShopOrderEventArgs* second = UpdateShopOrderEventArgs::Creat();
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

TEST_F(EventsTest, ClickBlock) {
    ClickBlockEventArgs fresh;
    // Vector2Int{} is the value-initialised position, and the cleared event must equal it. A click
    // on that same position therefore looks exactly like a cleared event, as no flag marks the
    // field as set.
    EXPECT_EQ(fresh.Position, Common::Utils::Vector2Int{});
    ClickBlockEventArgs* e = ClickBlockEventArgs::Creat(Common::Utils::Vector2Int{1, 2});
    EXPECT_EQ(e->Id(), ClickBlockEventArgs::EventId);
    // The extra parentheses are needed because the preprocessor doesn't treat braces as grouping:
    // without them the comma in {1, 2} would split the macro argument in two. Vector2Int{} has no
    // comma and needs none. The unequal coordinates also reveal a swap, as {2, 1} would not match.
    EXPECT_EQ(e->Position, (Common::Utils::Vector2Int{1, 2}));
    Deliver(e);
    EXPECT_EQ(e->Position, Common::Utils::Vector2Int{}); // read after delivery: cleared
    ClickBlockEventArgs* again = ClickBlockEventArgs::Creat(Common::Utils::Vector2Int{1, 2});
    EXPECT_EQ(again, e);
    ClickBlockEventArgs* second = ClickBlockEventArgs::Creat(Common::Utils::Vector2Int{1, 2});
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// The payload is the same Position as in ClickBlock. It says where something changed but not what,
// so a receiver has to look up the block's new state itself.
TEST_F(EventsTest, BlockChanged) {
    BlockChangedEventArgs fresh;
    EXPECT_EQ(fresh.Position, Common::Utils::Vector2Int{});
    BlockChangedEventArgs* e = BlockChangedEventArgs::Creat(Common::Utils::Vector2Int{1, 2});
    EXPECT_EQ(e->Id(), BlockChangedEventArgs::EventId);
    EXPECT_EQ(e->Position, (Common::Utils::Vector2Int{1, 2}));
    Deliver(e);
    EXPECT_EQ(e->Position, Common::Utils::Vector2Int{}); // read after delivery: cleared
    BlockChangedEventArgs* again = BlockChangedEventArgs::Creat(Common::Utils::Vector2Int{1, 2});
    EXPECT_EQ(again, e);
    BlockChangedEventArgs* second = BlockChangedEventArgs::Creat(Common::Utils::Vector2Int{1, 2});
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// A single integer, so there is no order to mix up. The value -7 only has to differ from 0,
// otherwise a Creat that ignored its argument would go unnoticed.
TEST_F(EventsTest, GetBlockPrize) {
    GetBlockPrizeEventArgs fresh;
    EXPECT_EQ(fresh.PrizeId, 0);
    GetBlockPrizeEventArgs* e = GetBlockPrizeEventArgs::Creat(-7);
    EXPECT_EQ(e->Id(), GetBlockPrizeEventArgs::EventId);
    EXPECT_EQ(e->PrizeId, -7);
    Deliver(e);
    EXPECT_EQ(e->PrizeId, 0); // read after delivery: cleared
    GetBlockPrizeEventArgs* again = GetBlockPrizeEventArgs::Creat(-7);
    EXPECT_EQ(again, e);
    GetBlockPrizeEventArgs* second = GetBlockPrizeEventArgs::Creat(-7);
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// The event reports neither a count nor what remains. Two steps therefore have to be two events,
// which is the case that second covers.
TEST_F(EventsTest, StepUsed) {
    StepUsedEventArgs fresh;
    StepUsedEventArgs* e = StepUsedEventArgs::Creat();
    EXPECT_EQ(e->Id(), StepUsedEventArgs::EventId);
    Deliver(e);
    StepUsedEventArgs* again = StepUsedEventArgs::Creat();
    EXPECT_EQ(again, e);
    StepUsedEventArgs* second = StepUsedEventArgs::Creat();
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// The reason is free text, and the cleared state is an empty string. A game finished with an empty
// reason couldn't be told from a cleared event.
TEST_F(EventsTest, MiniGameFinish) {
    MiniGameFinishEventArgs fresh;
    EXPECT_EQ(fresh.Reason, std::string());
    MiniGameFinishEventArgs* e = MiniGameFinishEventArgs::Creat(std::string("text0"));
    EXPECT_EQ(e->Id(), MiniGameFinishEventArgs::EventId);
    EXPECT_EQ(e->Reason, std::string("text0"));
    Deliver(e);
    EXPECT_EQ(e->Reason, std::string()); // read after delivery: cleared
    MiniGameFinishEventArgs* again = MiniGameFinishEventArgs::Creat(std::string("text0"));
    EXPECT_EQ(again, e);
    MiniGameFinishEventArgs* second = MiniGameFinishEventArgs::Creat(std::string("text0"));
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// Like StepUsed it has no payload, so the amount of time isn't part of the event.
TEST_F(EventsTest, MiniGameTimeUsed) {
    MiniGameTimeUsedEventArgs fresh;
    MiniGameTimeUsedEventArgs* e = MiniGameTimeUsedEventArgs::Creat();
    EXPECT_EQ(e->Id(), MiniGameTimeUsedEventArgs::EventId);
    Deliver(e);
    MiniGameTimeUsedEventArgs* again = MiniGameTimeUsedEventArgs::Creat();
    EXPECT_EQ(again, e);
    MiniGameTimeUsedEventArgs* second = MiniGameTimeUsedEventArgs::Creat();
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// The negative amount passes through unchanged, so the event itself doesn't guarantee an increase.
// Any rule about the sign has to be kept by whoever fires or handles it.
TEST_F(EventsTest, IncreaseMoney) {
    IncreaseMoneyEventArgs fresh;
    EXPECT_EQ(fresh.Number, 0);
    IncreaseMoneyEventArgs* e = IncreaseMoneyEventArgs::Creat(-7);
    EXPECT_EQ(e->Id(), IncreaseMoneyEventArgs::EventId);
    EXPECT_EQ(e->Number, -7);
    Deliver(e);
    EXPECT_EQ(e->Number, 0); // read after delivery: cleared
    IncreaseMoneyEventArgs* again = IncreaseMoneyEventArgs::Creat(-7);
    EXPECT_EQ(again, e);
    IncreaseMoneyEventArgs* second = IncreaseMoneyEventArgs::Creat(-7);
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// The counterpart of IncreaseMoney, with the same single Number. The amount isn't negated on the
// way: -7 goes in and -7 comes out, and the direction lies in the class alone.
TEST_F(EventsTest, ReduceMoney) {
    ReduceMoneyEventArgs fresh;
    EXPECT_EQ(fresh.Number, 0);
    ReduceMoneyEventArgs* e = ReduceMoneyEventArgs::Creat(-7);
    EXPECT_EQ(e->Id(), ReduceMoneyEventArgs::EventId);
    EXPECT_EQ(e->Number, -7);
    Deliver(e);
    EXPECT_EQ(e->Number, 0); // read after delivery: cleared
    ReduceMoneyEventArgs* again = ReduceMoneyEventArgs::Creat(-7);
    EXPECT_EQ(again, e);
    ReduceMoneyEventArgs* second = ReduceMoneyEventArgs::Creat(-7);
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// The event announces a change without the old or the new amount. With no field to read, the
// checks come down to the id and to the object being handed out again.
TEST_F(EventsTest, MoneyChanged) {
    MoneyChangedEventArgs fresh;
    MoneyChangedEventArgs* e = MoneyChangedEventArgs::Creat();
    EXPECT_EQ(e->Id(), MoneyChangedEventArgs::EventId);
    Deliver(e);
    MoneyChangedEventArgs* again = MoneyChangedEventArgs::Creat();
    EXPECT_EQ(again, e);
    MoneyChangedEventArgs* second = MoneyChangedEventArgs::Creat();
    EXPECT_NE(second, again); // two queued at once are two objects
    Deliver(again);
    Deliver(second);
}

// This test needs no service or payload, so it uses TEST without the fixture. It covers what the
// single tests can't see, namely two classes that share a number.
TEST(EventIds, AreDistinctAmongAllEventClasses) {
    // A set keeps equal values once, so every collision makes it smaller than the list. Two
    // classes with the same id among these 34 entries would leave 33 elements. The list is kept by
    // hand, and a new event class is covered only once it has been added here.
    std::set<int> ids = {GoToMainMenuEventArgs::EventId,
                         NoticePopupEventArgs::EventId,
                         TimePassedEventArgs::EventId,
                         TimeChangedEventArgs::EventId,
                         AntAddToInventoryEventArgs::EventId,
                         AntRemoveFromInventoryEventArgs::EventId,
                         ListingAntEventArgs::EventId,
                         PlaceAntEventArgs::EventId,
                         PackAntEventArgs::EventId,
                         StorageAntEventArgs::EventId,
                         ReplaceAntBoxEventArgs::EventId,
                         BreedingBoxAddToInventoryEventArgs::EventId,
                         BreedingBoxRemoveFromInventoryEventArgs::EventId,
                         ListingBreedingBoxEventArgs::EventId,
                         StorageBreedingBoxEventArgs::EventId,
                         UseBreedingBoxEventArgs::EventId,
                         InventoryItemAddEventArgs::EventId,
                         InventoryItemRemoveEventArgs::EventId,
                         BuyAntOrderEventArgs::EventId,
                         BuyBreedingBoxOrderEventArgs::EventId,
                         DownAntOrderEventArgs::EventId,
                         DownBreedingBoxOrderEventArgs::EventId,
                         UpAntOrderEventArgs::EventId,
                         UpBreedingBoxOrderEventArgs::EventId,
                         UpdateShopOrderEventArgs::EventId,
                         ClickBlockEventArgs::EventId,
                         BlockChangedEventArgs::EventId,
                         GetBlockPrizeEventArgs::EventId,
                         StepUsedEventArgs::EventId,
                         MiniGameFinishEventArgs::EventId,
                         MiniGameTimeUsedEventArgs::EventId,
                         IncreaseMoneyEventArgs::EventId,
                         ReduceMoneyEventArgs::EventId,
                         MoneyChangedEventArgs::EventId};
    // The number must equal the count of entries above and has to grow with the list: a 35th
    // distinct id would fail against 34. A failure shows only the two sizes, so the clashing
    // classes have to be found by comparing their ids.
    EXPECT_EQ(ids.size(), 34u);
}

} // namespace
