// SPDX-License-Identifier: GPL-3.0-or-later
// The colony side in a whole headless game (all eight functions, the real save store on disk):
// the starting colony is placed, a few weeks pass, the game is saved and read back in a new run.
#include <gtest/gtest.h>

#include <algorithm>

#include "Game/Event/Ant/PlaceAntEventArgs.h"
#include "Game/Event/Time/TimePassedEventArgs.h"
#include "Game/GameFunction/Avatar/AvatarManager.h"
#include "Game/GameFunction/Cabinet/CabinetManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"
#include "Game/Support/GameHarness.h"

namespace {

using namespace Game::GameFunction;

TEST(ColonyGameTest, PlacedColonyGrowsAndSurvivesASave) {
    TestSupport::GameHarness game;
    game.EnterGame();
    game.Frame();
    game.Fire(Game::Event::PlaceAntEventArgs::Creat(Ant::AntInfo{.TypeId = 1, .QueenNumber = 1}, 1, 1));
    game.Frame();
    for (int week = 0; week < 4; ++week) {
        game.Fire(Game::Event::TimePassedEventArgs::Creat(7));
        game.Frames(5);
    }
    auto* cabinets = game.Function<Cabinet::CabinetManager>();
    const Ant::Ant& ant = cabinets->Cabinets().Find(1)->Ants.at(0);
    EXPECT_EQ(ant.Info.SerialId, 2); // the cabinets' first number in a new game
    EXPECT_EQ(ant.Info.Time, 28);
    EXPECT_EQ(ant.Info.WorkerNumber, 4);
    EXPECT_EQ(game.Function<Avatar::AvatarManager>()->Time(), 28);
    EXPECT_EQ(*game.Function<Inventory::InventoryManager>()->BreedingBoxMap().Find(1), 9);
    const auto antNotices = std::count_if(game.Notices.begin(), game.Notices.end(),
                                          [](const auto& n) { return n.Title == "蚂蚁变化"; });
    EXPECT_EQ(antNotices, 4);

    const Ant::AntInfo grown = ant.Info;
    game.Save();
    game.Restart();
    game.EnterGame();
    game.Frame();
    cabinets = game.Function<Cabinet::CabinetManager>();
    const Ant::Ant& loaded = cabinets->Cabinets().Find(1)->Ants.at(0);
    EXPECT_EQ(loaded.Info, grown);
    EXPECT_EQ(loaded.CabinetIndex, 1);
    EXPECT_EQ(loaded.BreedingBoxTypeId, 1);
    EXPECT_EQ(cabinets->Data->SerialId(), 2); // the saved counter is read back
    EXPECT_TRUE(game.Function<Inventory::InventoryManager>()->AntMap().Find(1)->empty());
}

TEST(ColonyGameTest, LeavingRightAfterAWeekAndEnteringAgainIsSafe) {
    TestSupport::GameHarness game;
    game.EnterGame();
    game.Frame();
    game.Fire(Game::Event::PlaceAntEventArgs::Creat(Ant::AntInfo{.TypeId = 1, .QueenNumber = 1}, 2, 1));
    game.Frame();
    game.Fire(Game::Event::TimePassedEventArgs::Creat(7));
    game.Frame(); // cabinet 0 aged; cabinets 1 and 2 still to come
    game.LeaveGame();
    game.EnterGame();
    game.Frames(6);
    EXPECT_TRUE(std::none_of(game.Notices.begin(), game.Notices.end(),
                             [](const auto& n) { return n.Title == "蚂蚁变化"; }));
    EXPECT_TRUE(game.Function<Cabinet::CabinetManager>()->Cabinets().Find(2)->Ants.empty());
}

} // namespace
