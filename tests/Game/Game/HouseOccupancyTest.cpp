// SPDX-License-Identifier: GPL-3.0-or-later
// The cabinets in the house show how many of their boxes hold a colony: which cells look occupied
// for a count, and that the shelves follow the colonies as they are placed, stored and packed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/World.h"
#include "Game/Entity/EntityExtension.h"
#include "Game/Entity/EntityLogic/Cabinet.h"
#include "Game/Event/Ant/PackAntEventArgs.h"
#include "Game/Event/Ant/PlaceAntEventArgs.h"
#include "Game/Event/Ant/StorageAntEventArgs.h"
#include "Game/GameFunction/Cabinet/CabinetManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"
#include "Game/Support/ScreenGame.h"

namespace {

using Game::Entity::EntityData::CabinetData;
using Game::Entity::EntityLogic::Cabinet;

// Same proportions as the game's cabinet, three shelves of five cells. The index ties the drawn
// shelf to the cabinet of that number in the CabinetManager.
std::shared_ptr<CabinetData> GameCabinet(int index) {
    auto d = std::make_shared<CabinetData>();
    d->Weight = 0.25f;
    d->Length = 1.0f;
    d->Hight = 0.5f;
    d->Layer = 3;
    d->Number = 5;
    d->CabinetIndex = index;
    return d;
}

TEST(HouseOccupancy, CellsFillTheTopShelfFirstThenTheShelvesBelow) {
    const auto d = GameCabinet(0);
    struct Case {
        int colonies;
        std::string rows; // top shelf first, each from the left (the last column); '#' occupied
    };
    // With 7 colonies the top shelf takes five and the next shelf two, in columns 4 and 3. Counts
    // outside 0 to 15 still give a full or an empty cabinet: 40 looks like 15, and -1 looks like
    // 0.
    const Case cases[] = {
        {0, "..... ..... ....."},  {1, "#.... ..... ....."},  {5, "##### ..... ....."},
        {7, "##### ##... ....."},  {15, "##### ##### #####"}, {40, "##### ##### #####"},
        {-1, "..... ..... ....."},
    };
    for (const Case& c : cases) {
        std::string shown;
        // Both loops run downwards because the highest shelf is drawn first and the highest column
        // is the leftmost, as columns grow towards minus x.
        for (int j = d->Layer - 1; j >= 0; --j) {
            for (int i = d->Number - 1; i >= 0; --i)
                shown += Cabinet::CellHoldsColony(*d, i, j, c.colonies) ? '#' : '.';
            if (j) shown += ' ';
        }
        EXPECT_EQ(shown, c.rows) << c.colonies << " colonies";
    }
    // Columns run from 0 to 4, so column 5 must stay empty even when the count is far above the
    // capacity.
    EXPECT_FALSE(Cabinet::CellHoldsColony(*d, 5, 0, 100)) << "no cell outside the cabinet";
}

class HouseOccupancyGame : public ::testing::Test, public TestSupport::ScreenGame {
  protected:
    // The item child with the occupied sprite is built before OnInit and OnShow, so the cabinet
    // finds its object complete. Index 1 is the cabinet that the events in the test name.
    HouseOccupancyGame() {
        Frame();
        furniture = &World->CreateObject("cabinet");
        auto& item = furniture->CreateChild("item");
        item.AddComponent<Engine::Render::SpriteRenderer>().SetSprite(Cabinet::OccupiedCellSprite);
        shelf = &furniture->AddComponent<Cabinet>();
        shelf->OnInit({});
        shelf->OnShow(Game::Extension::EntityExtension::EntityDataPtr(GameCabinet(1)));
    }
    // The cells that show an occupied box, after a frame of the house.
    int Occupied() {
        // The cabinet's own update is called by hand after the frame, so a count always reflects
        // changes made just before it.
        Frame();
        shelf->OnUpdate(DeltaTime, DeltaTime);
        int n = 0;
        for (const auto& child : furniture->Children()) {
            // The item child carries the occupied sprite itself; while inactive it shows nothing,
            // and counting it would report one box too many.
            if (child->Name() == "item" && !child->ActiveSelf()) continue;
            if (auto* sprite = child->GetComponent<Engine::Render::SpriteRenderer>();
                sprite && sprite->Sprite() == Cabinet::OccupiedCellSprite)
                ++n;
        }
        return n;
    }
    // Needs at least one colony under key 1 of the inventory. The result is a copy, so it stays
    // valid whatever happens to the inventory afterwards.
    Game::GameFunction::Ant::AntInfo Starting() {
        return Function<Game::GameFunction::Inventory::InventoryManager>()->AntMap().Find(1)->front();
    }
    // Both pointers only observe: the world that created the object owns it and its Cabinet
    // component.
    Engine::Scene::GameObject* furniture = nullptr;
    Cabinet* shelf = nullptr;
};

TEST_F(HouseOccupancyGame, TheShelvesFollowPlacingStoringAndPacking) {
    EXPECT_EQ(Occupied(), 0);
    Fire(Game::Event::PlaceAntEventArgs::Creat(Starting(), 1, 1));
    EXPECT_EQ(Occupied(), 1) << "placed";
    const auto& ants = Function<Game::GameFunction::Cabinet::CabinetManager>()->Cabinets().Find(1)->Ants;
    // The next line reads the first colony's serial id, so an empty list has to stop the test
    // here.
    ASSERT_EQ(ants.size(), 1u);
    Fire(Game::Event::StorageAntEventArgs::Creat(1, ants[0].SerialId()));
    EXPECT_EQ(Occupied(), 0) << "stored";
    Fire(Game::Event::PlaceAntEventArgs::Creat(Starting(), 1, 1));
    EXPECT_EQ(Occupied(), 1);
    // The list is looked up again after the second placement, and its first entry supplies both
    // the colony and the box type that the pack event must name.
    const auto& again = Function<Game::GameFunction::Cabinet::CabinetManager>()->Cabinets().Find(1)->Ants;
    Fire(Game::Event::PackAntEventArgs::Creat(again[0].Info, 1, again[0].BreedingBoxTypeId));
    EXPECT_EQ(Occupied(), 0) << "packed";
    // This goes straight to the cabinet without a place event, so the shelf has to follow the
    // cabinet's contents and not just the events. Six colonies fill the top shelf and one cell of
    // the next.
    for (int i = 0; i < 6; ++i)
        Function<Game::GameFunction::Cabinet::CabinetManager>()->Cabinets().Find(1)->PlaceAnt(Starting(), 1);
    EXPECT_EQ(Occupied(), 6) << "any change of the cabinet, a load's too";
}

} // namespace
