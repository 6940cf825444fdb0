/*
 * Drives the cabinets through game events and direct calls, and checks the colonies, the warehouse
 * side and the notices that result. Fired events wait until a frame delivers them, so the tests
 * count frames to see what has happened at each point. Aging a week is spread over several frames
 * by a routine, and several tests stop partway through it or run past its end. The fixture enters
 * a new game first, so the starting colony and boxes are present in each test.
 */
#include <gtest/gtest.h>

#include "ColonyWorld.h"
#include "Engine/Core/Log.h"
#include "EventRecorder.h"
#include "Game/Event/Ant/PackAntEventArgs.h"
#include "Game/Event/Ant/PlaceAntEventArgs.h"
#include "Game/Event/Ant/ReplaceAntBoxEventArgs.h"
#include "Game/Event/Ant/StorageAntEventArgs.h"
#include "Game/Event/Time/TimePassedEventArgs.h"
#include "Game/GameFunction/Cabinet/CabinetManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"

namespace ColonyTest {
namespace {

using Ant::AntInfo;

class CabinetTest : public ColonyWorld {
  protected:
    void SetUp() override {
        ColonyWorld::SetUp();
        EnterGame();
        Frame(); // the warehouse's starting colony and boxes
    }
    Cabinet::CabinetManager& cabinets() { return Get<Cabinet::CabinetManager>(); }
    // Looks the manager up on each call, so it still reaches the right one after a game has been
    // left and entered again. The index must exist, since the result of Find is dereferenced.
    Cabinet::Cabinet& cabinet(int index) { return *cabinets().Cabinets().Find(index); }
    void Place(AntInfo info, int cabinetIndex, int box) {
        events.Fire(nullptr, Game::Event::PlaceAntEventArgs::Creat(info, cabinetIndex, box));
        Frame();
    }
    // Only queues the event. The caller runs the frames, which lets a test look at the aging
    // between two of them.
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

TEST_F(CabinetTest, PlacingTheStartingColonyNumbersItAndTakesItsBox) {
    const AntInfo start{.TypeId = 1, .QueenNumber = 1};
    Place(start, 1, 1);
    ASSERT_EQ(cabinet(1).Ants.size(), 1u);
    const Ant::Ant& ant = cabinet(1).Ants[0];
    // The counter of a new game stands at 1, so the first unnumbered colony receives 2.
    EXPECT_EQ(ant.Info.SerialId, 2);
    EXPECT_EQ(ant.CabinetIndex, 1);
    EXPECT_EQ(ant.BreedingBoxTypeId, 1);
    auto& inventory = Get<Inventory::InventoryManager>();
    // The entry of the species stays in the map with an empty list, so Find still returns a valid
    // pointer.
    EXPECT_TRUE(inventory.AntMap().Find(1)->empty());
    EXPECT_EQ(*inventory.BreedingBoxMap().Find(1), 9);

    // An already numbered colony keeps its number.
    Place(AntInfo{.TypeId = 2, .QueenNumber = 1, .SerialId = 40}, 1, 3);
    EXPECT_EQ(cabinet(1).Ants[1].Info.SerialId, 40);
    // Placing the colony numbered 40 leaves the counter at 2.
    EXPECT_EQ(cabinets().Data->SerialId(), 2);
}

TEST_F(CabinetTest, StoringPacksAndReboxingFireTheWarehouseSide) {
    EventRecorder recorded(events);
    const AntInfo kept{.TypeId = 3, .QueenNumber = 1, .WorkerNumber = 4, .SerialId = 5, .Time = 21};
    // Placed directly on the cabinet, without an event, so the recorder sees only the steps that
    // follow.
    cabinet(0).PlaceAnt(kept, 1);
    cabinet(0).PlaceAnt(AntInfo{.TypeId = 4, .QueenNumber = 1, .SerialId = 6}, 2);

    events.Fire(nullptr, Game::Event::ReplaceAntBoxEventArgs::Creat(6, 0, 3));
    Frame();
    EXPECT_EQ(cabinet(0).Ants[1].BreedingBoxTypeId, 3);

    events.Fire(nullptr, Game::Event::StorageAntEventArgs::Creat(0, 5));
    Frame();
    ASSERT_EQ(recorded.colonies.size(), 1u);
    EXPECT_EQ(recorded.colonies[0], kept);

    // The serial number alone is enough to pick the colony to pack.
    events.Fire(nullptr, Game::Event::PackAntEventArgs::Creat(AntInfo{.SerialId = 6}, 0, 7));
    Frame();
    EXPECT_TRUE(cabinet(0).Ants.empty());
    ASSERT_EQ(recorded.antOrders.size(), 1u);
    EXPECT_TRUE(recorded.antOrders[0]->OwnerIsPlayer);
    EXPECT_EQ(recorded.antOrders[0]->Info.SerialId, 6);

    // Reboxing colony 6 takes a box of type 3 and gives back its type 2. Storing colony 5 returns
    // the colony and its type 1 box, and packing colony 6 raises an order and returns the type 3
    // box it now uses.
    const std::vector<std::string> expected = {"box-3x1", "box+2x1",  "ant+",
                                               "box+1x1", "antorder", "box+3x1"};
    EXPECT_EQ(recorded.lines, expected);

    // Unknown serial numbers do nothing.
    events.Fire(nullptr, Game::Event::StorageAntEventArgs::Creat(0, 99));
    events.Fire(nullptr, Game::Event::ReplaceAntBoxEventArgs::Creat(99, 0, 3));
    Frame();
    EXPECT_EQ(recorded.lines.size(), expected.size());
}

TEST_F(CabinetTest, SharedSerialNumbersActOnTheEarlierColony) {
    cabinet(2).PlaceAnt(AntInfo{.TypeId = 0, .SerialId = 3}, 0);
    cabinet(2).PlaceAnt(AntInfo{.TypeId = 5, .SerialId = 3}, 0);
    // Both colonies carry number 3, so the lookup stops at the first match. Once that one is
    // stored, the second moves up to position 0.
    cabinets().ReplaceAntBox(3, 2, 6);
    EXPECT_EQ(cabinet(2).Ants[0].BreedingBoxTypeId, 6);
    EXPECT_EQ(cabinet(2).Ants[1].BreedingBoxTypeId, 0);
    cabinets().StorageAnt(3, 2);
    ASSERT_EQ(cabinet(2).Ants.size(), 1u);
    EXPECT_EQ(cabinet(2).Ants[0].Info.TypeId, 5);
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
    EXPECT_TRUE(notices.notices.empty());
    Frame(); // the routine fires the notice after the last cabinet ...
    Frame(); // ... and it is delivered on the next pass
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0].first, "蚂蚁变化");
    // The expected text adds up to one line break closing each colony's line and one more for each
    // cabinet.
    EXPECT_EQ(notices.notices[0].second, "柜0的日本弓背蚁卵↑,幼=,茧=,工=\n\n柜1的日本弓背蚁卵↑,幼=,茧=,工="
                                         "\n\n柜2的日本弓背蚁卵↑,幼=,茧=,工=\n\n");
}

TEST_F(CabinetTest, EmptyCabinetsRaiseNoNoticeAndLeadingCabinetsLeaveBlankLines) {
    PassWeek();
    // The walk over three cabinets, the firing of the notice and its delivery take five frames, so
    // six are enough to see that none comes.
    Frames(6);
    EXPECT_TRUE(notices.notices.empty());

    cabinet(2).PlaceAnt(AntInfo{.TypeId = 2, .QueenNumber = 1, .SerialId = 8}, 0);
    PassWeek();
    Frames(6);
    ASSERT_EQ(notices.notices.size(), 1u);
    // Cabinets 0 and 1 are empty and give one line break each, which makes the two leading ones.
    EXPECT_EQ(notices.notices[0].second, "\n\n柜2的大头蚁卵↑,幼=,茧=,工=\n\n");
}

TEST_F(CabinetTest, TwoWeeksInOneFrameAgeEveryColonyTwice) {
    cabinet(1).PlaceAnt(AntInfo{.TypeId = 1, .QueenNumber = 1, .SerialId = 8}, 1);
    PassWeek();
    PassWeek();
    Frames(6);
    // Both events are handled in full: 7 + 7 = 14, with a notice for each.
    EXPECT_EQ(cabinet(1).Ants[0].Info.Time, 14);
    EXPECT_EQ(notices.notices.size(), 2u);
}

TEST_F(CabinetTest, UnknownSpeciesOrBoxDoesNotStopTheWeek) {
    cabinet(0).PlaceAnt(AntInfo{.TypeId = 42, .QueenNumber = 1, .SerialId = 8}, 1);
    cabinet(0).PlaceAnt(AntInfo{.TypeId = 1, .QueenNumber = 1, .SerialId = 9}, 99);
    cabinet(0).PlaceAnt(AntInfo{.TypeId = 1, .QueenNumber = 1, .SerialId = 10}, 1);
    // The capture has to exist before the frames run, so that the errors logged during aging land
    // in it.
    Engine::Log::Capture log;
    PassWeek();
    Frames(6);
    // The species 42 and the box type 99 are unknown, so these two colonies keep their time of 0,
    // while the third one still ages.
    EXPECT_EQ(cabinet(0).Ants[0].Info.Time, 0);
    EXPECT_EQ(cabinet(0).Ants[1].Info.Time, 0);
    EXPECT_EQ(cabinet(0).Ants[2].Info.Time, 7);
    EXPECT_TRUE(log.HasError("42"));
    EXPECT_TRUE(log.HasError("99"));
    ASSERT_EQ(notices.notices.size(), 1u);
    // The two skipped colonies add no line. The four breaks are one for the colony's line and one
    // for each of the three cabinets.
    EXPECT_EQ(notices.notices[0].second, "柜0的日本弓背蚁卵↑,幼=,茧=,工=\n\n\n\n");
}

TEST_F(CabinetTest, LeavingTheGameStopsTheAgingRoutine) {
    cabinet(2).PlaceAnt(AntInfo{.TypeId = 1, .QueenNumber = 1, .SerialId = 8}, 1);
    PassWeek();
    Frame(); // cabinet 0 aged, the routine waits
    EXPECT_EQ(routines.Count(), 1u);

    // Leave the game and enter again: the old functions are cleared, then destroyed.
    functions.ClearFunction();
    EXPECT_EQ(routines.Count(), 0u);
    EnterGame();
    Frames(6);
    // Six frames would have been enough for the old routine to finish and raise its notice, so an
    // empty list shows that it did not go on.
    EXPECT_TRUE(notices.notices.empty());
    EXPECT_TRUE(cabinet(2).Ants.empty());
}

} // namespace
} // namespace ColonyTest
