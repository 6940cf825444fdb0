// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Game/Event/Ant/PackAntEventArgs.h"
#include "Game/Event/Ant/PlaceAntEventArgs.h"
#include "Game/Event/Ant/ReplaceAntBoxEventArgs.h"
#include "Game/Event/Ant/StorageAntEventArgs.h"
#include "Game/Event/NoticePopupEventArgs.h"
#include "Game/Event/Time/TimePassedEventArgs.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/Cabinet/CabinetManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"
#include "Game/Support/ColonyWorld.h"
#include "Game/Support/EventRecorder.h"

namespace ColonyTest {
namespace {

using Ant::AntInfo;
using TestSupport::EventRecorder;

// Drives the cabinets the way the game does: an event is fired, a frame delivers it, and the
// manager either moves a colony between cabinet and warehouse or refuses with a log entry and a
// notice. A passing week is different, as it is spread over several frames by a routine that ages
// one cabinet at a time and then raises a single notice. Tests that need a colony without touching
// the warehouse call PlaceAnt on the cabinet itself, so stock counts stay at their starting
// values.
class CabinetTest : public ColonyWorld {
  protected:
    void SetUp() override {
        ColonyWorld::SetUp();
        EnterGame();
        Frame(); // the warehouse's starting colony and boxes
    }
    Cabinet::CabinetManager& cabinets() { return Get<Cabinet::CabinetManager>(); }
    // Dereferences the lookup unchecked, so pass only an existing index, 0 to 2 in a new game.
    Cabinet::Cabinet& cabinet(int index) { return *cabinets().Cabinets().Find(index); }
    // The full route through the warehouse: it must hold this colony and a box of this type, or
    // the placement is refused. The frame delivers the event, so the cabinet can be read on
    // return.
    void Place(AntInfo info, int cabinetIndex, int box) {
        events.Fire(nullptr, Game::Event::PlaceAntEventArgs::Creat(info, cabinetIndex, box));
        Frame();
    }
    // Only queues the week; the caller runs the frames, which lets a test look between two
    // cabinets or queue two weeks at once.
    void PassWeek() { events.Fire(nullptr, Game::Event::TimePassedEventArgs::Creat(7)); }
};

TEST_F(CabinetTest, NewGameHasThreeEmptyCabinets) {
    ASSERT_EQ(cabinets().Cabinets().Count(), 3u);
    int expected = 0;
    for (const auto& entry : cabinets().Cabinets()) {
        EXPECT_EQ(entry.first, expected);
        EXPECT_EQ(entry.second.Index(), expected);
        EXPECT_TRUE(entry.second.Ants.empty());
        ++expected;
    }
    EXPECT_EQ(cabinets().Data->SerialId(), 1);
}

// The starting colony arrives unnumbered and takes the cabinets' next number, 2 in a new game
// (the market's opening colony carries 2 as well: numbers pick out a colony only in its cabinet).
TEST_F(CabinetTest, PlacingTheStartingColonyNumbersItAndTakesItsBox) {
    const AntInfo start{.TypeId = 1, .QueenNumber = 1};
    Place(start, 1, 1);
    ASSERT_EQ(cabinet(1).Ants.size(), 1u);
    EXPECT_EQ(cabinet(1).Ants[0].Info.SerialId, 2);
    EXPECT_EQ(cabinet(1).Ants[0].CabinetIndex, 1);
    EXPECT_EQ(cabinet(1).Ants[0].BreedingBoxTypeId, 1);
    auto& inventory = Get<Inventory::InventoryManager>();
    // The species keeps its entry with an empty list, so this lookup still finds something to
    // dereference.
    EXPECT_TRUE(inventory.AntMap().Find(1)->empty());
    EXPECT_EQ(*inventory.BreedingBoxMap().Find(1), 9);

    // An already numbered colony keeps its number.
    const AntInfo numbered{.TypeId = 2, .QueenNumber = 1, .SerialId = 40};
    // Both the colony and a box of type 3 have to be in the warehouse first, or the placement
    // below would be refused.
    inventory.AddAnt(numbered);
    inventory.StorageBreedingBox(3, 1);
    Place(numbered, 1, 3);
    ASSERT_EQ(cabinet(1).Ants.size(), 2u);
    EXPECT_EQ(cabinet(1).Ants[1].Info.SerialId, 40);
    EXPECT_EQ(cabinets().Data->SerialId(), 2);
}

// A colony whose number a colony of that cabinet already carries (the two counters overlapped,
// and older saves restarted them) is renumbered on entry, so store and pack find each one.
TEST_F(CabinetTest, AColonyEnteringWithANumberItsCabinetHoldsGetsAFreshOne) {
    auto& inventory = Get<Inventory::InventoryManager>();
    cabinet(1).PlaceAnt(AntInfo{.TypeId = 0, .QueenNumber = 1, .SerialId = 7}, 1);
    const AntInfo twin{.TypeId = 4, .QueenNumber = 1, .SerialId = 7};
    // Added twice because each of the two placements takes one out of the warehouse.
    inventory.AddAnt(twin);
    inventory.AddAnt(twin);
    Place(twin, 1, 1);
    Place(twin, 2, 1); // cabinet 2 holds no 7: the number stays
    ASSERT_EQ(cabinet(1).Ants.size(), 2u);
    // A new game's counter stands at 1, so plain counting would give 2. Getting 8 shows that the
    // fresh number also lies above the 7 already in the cabinet.
    EXPECT_EQ(cabinet(1).Ants[1].Info.SerialId, 8);
    EXPECT_EQ(cabinet(1).Ants[1].Info.TypeId, 4);
    ASSERT_EQ(cabinet(2).Ants.size(), 1u);
    EXPECT_EQ(cabinet(2).Ants[0].Info.SerialId, 7);

    EventRecorder recorded(events);
    // This event takes the cabinet first and the number second; the box change event and the
    // manager's own StorageAnt take the number first. Both are plain ints, so a swap compiles.
    events.Fire(nullptr, Game::Event::StorageAntEventArgs::Creat(1, 8));
    Frame();
    ASSERT_EQ(recorded.Ants.size(), 1u);
    EXPECT_EQ(recorded.Ants[0].TypeId, 4);
    ASSERT_EQ(cabinet(1).Ants.size(), 1u);
    EXPECT_EQ(cabinet(1).Ants[0].Info.TypeId, 0);
}

TEST_F(CabinetTest, StoringPacksAndReboxingFireTheWarehouseSide) {
    EventRecorder recorded(events);
    const AntInfo kept{.TypeId = 3, .QueenNumber = 1, .WorkerNumber = 4, .SerialId = 5, .Time = 21};
    Get<Inventory::InventoryManager>().StorageBreedingBox(3, 1);
    cabinet(0).PlaceAnt(kept, 1);
    cabinet(0).PlaceAnt(AntInfo{.TypeId = 4, .QueenNumber = 1, .SerialId = 6}, 2);

    events.Fire(nullptr, Game::Event::ReplaceAntBoxEventArgs::Creat(6, 0, 3));
    Frame();
    EXPECT_EQ(cabinet(0).Ants[1].BreedingBoxTypeId, 3);

    events.Fire(nullptr, Game::Event::StorageAntEventArgs::Creat(0, 5));
    Frame();
    ASSERT_EQ(recorded.Ants.size(), 1u);
    EXPECT_EQ(recorded.Ants[0], kept);

    // The colony is found by its number alone. The 7 passed last does not decide which box comes
    // back: the lines below show 3x1, the box the colony was moved to above.
    events.Fire(nullptr, Game::Event::PackAntEventArgs::Creat(AntInfo{.SerialId = 6}, 0, 7));
    Frame();
    EXPECT_TRUE(cabinet(0).Ants.empty());
    ASSERT_EQ(recorded.AntOrders.size(), 1u);
    EXPECT_TRUE(recorded.AntOrders[0]->OwnerIsPlayer);
    EXPECT_EQ(recorded.AntOrders[0]->Info.SerialId, 6);

    // Two lines per action, in order: the box change takes out the new box before returning the
    // old one, and storing or packing sends the colony off before its box.
    const std::vector<std::string> expected = {"box out 3x1", "box 2x1",   "ant #5",
                                               "box 1x1",     "order ant", "box 3x1"};
    EXPECT_EQ(recorded.Lines, expected);

    // Unknown serial numbers do nothing.
    events.Fire(nullptr, Game::Event::StorageAntEventArgs::Creat(0, 99));
    events.Fire(nullptr, Game::Event::ReplaceAntBoxEventArgs::Creat(99, 0, 3));
    Frame();
    // The refusals do raise notices, so those lines are left out; what remains must be unchanged,
    // with no box or colony moved.
    EXPECT_EQ(recorded.LinesBut("notice"), expected);
}

TEST_F(CabinetTest, SharedSerialNumbersActOnTheEarlierColony) {
    // Put straight into the cabinet, past the placement event that would renumber a duplicate.
    cabinet(2).PlaceAnt(AntInfo{.TypeId = 0, .SerialId = 3}, 0);
    cabinet(2).PlaceAnt(AntInfo{.TypeId = 5, .SerialId = 3}, 0);
    Get<Inventory::InventoryManager>().StorageBreedingBox(6, 1);
    cabinets().ReplaceAntBox(3, 2, 6);
    EXPECT_EQ(cabinet(2).Ants[0].BreedingBoxTypeId, 6);
    EXPECT_EQ(cabinet(2).Ants[1].BreedingBoxTypeId, 0);
    // Removing the first colony moves the second to index 0, where the check below finds it.
    cabinets().StorageAnt(3, 2);
    ASSERT_EQ(cabinet(2).Ants.size(), 1u);
    EXPECT_EQ(cabinet(2).Ants[0].Info.TypeId, 5);
}

// Joins title and content with a bar, so one string comparison covers both parts of a notice.
struct RefusalRecorder {
    std::vector<std::string> notices;
    void OnNotice(Engine::Event::Sender, Game::Event::NoticePopupEventArgs& e) {
        notices.push_back(e.Title + "|" + e.Content);
    }
};

// Placing moves a colony only when the warehouse holds it and a box of the chosen type and the
// cabinet exists. Otherwise nothing moves, the log names the colony, and the player is told.
TEST_F(CabinetTest, ARefusedPlacementMovesNothingAndIsTold) {
    struct Case {
        const char* what;
        AntInfo colony;
        int cabinet, box;
        std::string notice;
    };
    const AntInfo start{.TypeId = 1, .QueenNumber = 1};
    // Each case breaks one condition and keeps the others met, so the notice shows which check
    // refused.
    const Case cases[] = {
        {"colony not held", AntInfo{.TypeId = 2, .QueenNumber = 1, .SerialId = 9}, 0, 1,
         "放置失败|仓库中没有这窝蚂蚁，无法放置"},
        {"box not held", start, 0, 4, "放置失败|仓库中没有这种繁殖箱，无法放置"},
        {"no such cabinet", start, 5, 1, "放置失败|柜子不存在，无法放置"},
        {"negative cabinet", start, -1, 1, "放置失败|柜子不存在，无法放置"},
    };
    auto& inventory = Get<Inventory::InventoryManager>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RefusalRecorder refusals;
        // The subscription holds the address of a local object, so it has to be undone before the
        // loop body ends.
        events.Subscribe(&refusals, &RefusalRecorder::OnNotice);
        Engine::Log::Capture log;
        Place(c.colony, c.cabinet, c.box);
        // Place already ran the frame that refuses; the notice fired there is delivered on this
        // next one.
        Frame();
        events.Unsubscribe(&refusals, &RefusalRecorder::OnNotice);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(cabinet(i).Ants.empty());
        ASSERT_EQ(inventory.AntMap().Find(1)->size(), 1u);
        EXPECT_EQ((*inventory.AntMap().Find(1))[0], start);
        EXPECT_EQ(*inventory.BreedingBoxMap().Find(1), 10);
        // Still one entry: asking for a box type that is not held must not create an empty entry
        // for it.
        EXPECT_EQ(inventory.BreedingBoxMap().Count(), 1u);
        EXPECT_EQ(refusals.notices, std::vector<std::string>{c.notice});
        EXPECT_TRUE(log.HasError(Ant::AntManager::Instance().ColonyName(c.colony)));
    }
}

// Storing, packing and re-boxing act only on a colony that is in that cabinet, and a box change
// only with a box of the new type in the warehouse; otherwise nothing is fired but the notice.
TEST_F(CabinetTest, StoringPackingOrReboxingWhatIsNotThereIsRefused) {
    cabinet(0).PlaceAnt(AntInfo{.TypeId = 2, .QueenNumber = 1, .SerialId = 6}, 1);
    struct Case {
        const char* what;
        Engine::Event::EventArgs* event;
        std::string notice, logged;
    };
    // Number 6 lives in cabinet 0, so the second case shows that the search stays within the named
    // cabinet. The fourth names a cabinet just past the last, index 3.
    const Case cases[] = {
        {"store unknown", Game::Event::StorageAntEventArgs::Creat(0, 99),
         "收纳失败|柜子中没有这窝蚂蚁，无法收纳", "编号99"},
        {"store from another cabinet", Game::Event::StorageAntEventArgs::Creat(1, 6),
         "收纳失败|柜子中没有这窝蚂蚁，无法收纳", "柜1中没有编号6"},
        {"pack unknown", Game::Event::PackAntEventArgs::Creat(AntInfo{.SerialId = 99}, 0, 1),
         "打包失败|柜子中没有这窝蚂蚁，无法打包", "编号99"},
        {"pack from no cabinet", Game::Event::PackAntEventArgs::Creat(AntInfo{.SerialId = 6}, 3, 1),
         "打包失败|柜子不存在，无法打包", "柜3不存在"},
        {"rebox unknown", Game::Event::ReplaceAntBoxEventArgs::Creat(99, 0, 1),
         "换箱失败|柜子中没有这窝蚂蚁，无法换箱", "编号99"},
        {"rebox to an unheld box", Game::Event::ReplaceAntBoxEventArgs::Creat(6, 0, 5),
         "换箱失败|仓库中没有这种繁殖箱，无法换箱", "编号6的大头蚁"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EventRecorder recorded(events);
        RefusalRecorder refusals;
        events.Subscribe(&refusals, &RefusalRecorder::OnNotice);
        Engine::Log::Capture log;
        events.Fire(nullptr, c.event);
        Frame();
        Frame();
        events.Unsubscribe(&refusals, &RefusalRecorder::OnNotice);
        // Nothing reaches the warehouse or the market; the refusal is only told.
        EXPECT_TRUE(recorded.LinesBut("notice").empty());
        EXPECT_EQ(refusals.notices, std::vector<std::string>{c.notice});
        EXPECT_TRUE(log.HasError(c.logged));
        ASSERT_EQ(cabinet(0).Ants.size(), 1u);
        EXPECT_EQ(cabinet(0).Ants[0].BreedingBoxTypeId, 1);
    }
    // The colony was put in directly, so the stock began at 10; any box lent or returned by a
    // refused action would show here.
    EXPECT_EQ(*Get<Inventory::InventoryManager>().BreedingBoxMap().Find(1), 10);
}

TEST_F(CabinetTest, AgingWalksOneCabinetPerFrameThenRaisesTheNotice) {
    for (int i = 0; i < 3; ++i)
        cabinet(i).PlaceAnt(AntInfo{.TypeId = 1, .QueenNumber = 1, .SerialId = 10 + i}, 1);
    PassWeek();
    Frame(); // delivery starts the routine: cabinet 0 ages at once
    EXPECT_EQ(cabinet(0).Ants[0].Info.Time, 7);
    EXPECT_EQ(cabinet(1).Ants[0].Info.Time, 0);
    Frame();
    EXPECT_EQ(cabinet(1).Ants[0].Info.Time, 7);
    EXPECT_EQ(cabinet(2).Ants[0].Info.Time, 0);
    Frame();
    EXPECT_EQ(cabinet(2).Ants[0].Info.Time, 7);
    // All three have aged, but the text is gathered over the whole week and goes out as one
    // notice.
    EXPECT_TRUE(notices.notices.empty());
    Frame(); // the routine fires the notice after the last cabinet ...
    Frame(); // ... and it is delivered on the next pass
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0].first, "蚂蚁变化");
    EXPECT_EQ(notices.notices[0].second, "柜0的日本弓背蚁卵↑,幼=,茧=,工=\n\n柜1的日本弓背蚁卵↑,幼=,茧=,工="
                                         "\n\n柜2的日本弓背蚁卵↑,幼=,茧=,工=\n\n");
}

TEST_F(CabinetTest, EmptyCabinetsRaiseNoNoticeAndLeadingCabinetsLeaveBlankLines) {
    PassWeek();
    // A week needs five frames: three for the cabinets, one to fire the notice and one to deliver
    // it. Six leave one spare.
    Frames(6);
    EXPECT_TRUE(notices.notices.empty());

    cabinet(2).PlaceAnt(AntInfo{.TypeId = 2, .QueenNumber = 1, .SerialId = 8}, 0);
    PassWeek();
    Frames(6);
    ASSERT_EQ(notices.notices.size(), 1u);
    // Each colony line ends with a newline and each cabinet adds one more. Cabinets 0 and 1 are
    // empty and give the two leading ones; cabinet 2 gives its line and the last two.
    EXPECT_EQ(notices.notices[0].second, "\n\n柜2的大头蚁卵↑,幼=,茧=,工=\n\n");
}

TEST_F(CabinetTest, TwoWeeksInOneFrameAgeEveryColonyTwice) {
    cabinet(1).PlaceAnt(AntInfo{.TypeId = 1, .QueenNumber = 1, .SerialId = 8}, 1);
    PassWeek();
    PassWeek();
    Frames(6);
    EXPECT_EQ(cabinet(1).Ants[0].Info.Time, 14);
    // Both weeks finish within the same six frames, and each raises its own notice instead of
    // sharing one.
    EXPECT_EQ(notices.notices.size(), 2u);
}

TEST_F(CabinetTest, UnknownSpeciesOrBoxDoesNotStopTheWeek) {
    // The two colonies that cannot age come first, so the third one's week proves that the walk
    // goes on past them.
    cabinet(0).PlaceAnt(AntInfo{.TypeId = 42, .QueenNumber = 1, .SerialId = 8}, 1);
    cabinet(0).PlaceAnt(AntInfo{.TypeId = 1, .QueenNumber = 1, .SerialId = 9}, 99);
    cabinet(0).PlaceAnt(AntInfo{.TypeId = 1, .QueenNumber = 1, .SerialId = 10}, 1);
    Engine::Log::Capture log;
    PassWeek();
    Frames(6);
    EXPECT_EQ(cabinet(0).Ants[0].Info.Time, 0);
    EXPECT_EQ(cabinet(0).Ants[1].Info.Time, 0);
    EXPECT_EQ(cabinet(0).Ants[2].Info.Time, 7);
    EXPECT_TRUE(log.HasError("42"));
    EXPECT_TRUE(log.HasError("99"));
    ASSERT_EQ(notices.notices.size(), 1u);
    // The skipped colonies add no line, not even a blank one. The four newlines are one for the
    // colony, one for its cabinet and one for each empty cabinet after it.
    EXPECT_EQ(notices.notices[0].second, "柜0的日本弓背蚁卵↑,幼=,茧=,工=\n\n\n\n");
}

TEST_F(CabinetTest, LeavingTheGameStopsTheAgingRoutine) {
    cabinet(2).PlaceAnt(AntInfo{.TypeId = 1, .QueenNumber = 1, .SerialId = 8}, 1);
    PassWeek();
    Frame(); // cabinet 0 aged, the routine waits
    EXPECT_EQ(routines.Count(), 1u);

    // Leave the game and enter again: the old functions are cleared, then destroyed.
    functions.ClearFunction();
    // The routine still had two cabinets to visit. Left running, it would go on with a manager
    // that entering the game again destroys.
    EXPECT_EQ(routines.Count(), 0u);
    EnterGame();
    Frames(6);
    EXPECT_TRUE(notices.notices.empty());
    // Looked up afresh, so this is the new game's cabinet: the colony was not saved and is gone
    // with the old one.
    EXPECT_TRUE(cabinet(2).Ants.empty());
}

} // namespace
} // namespace ColonyTest
