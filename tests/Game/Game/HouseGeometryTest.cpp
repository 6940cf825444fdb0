// SPDX-License-Identifier: GPL-3.0-or-later
// Where the house's pieces go: the cabinet cells and tap outline, and the test layout that the
// house manager draws.
#include <gtest/gtest.h>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/World.h"
#include "Game/Entity/EntityLogic/Cabinet.h"
#include "Game/Game/HouseManager.h"

namespace {

using Common::Utils::Vector2;

// The sizes are quarters and halves, which a float holds exactly, so the expected positions in the
// tests below can be written as exact decimals. Only the root's height varies.
Game::Entity::EntityData::CabinetData GameCabinet(float y) {
    Game::Entity::EntityData::CabinetData d;
    d.RootPosition = {6.0f, y};
    d.Weight = 0.25f;
    d.Length = 1.0f;
    d.Hight = 0.5f;
    d.Layer = 3;
    d.Number = 5;
    return d;
}

TEST(HouseGeometry, CabinetCellsGoTowardsMinusXAndUpTheDiagonal) {
    const auto d = GameCabinet(4.0f);
    struct Case {
        int i, j;
        Vector2 expected;
    };
    // Each column i moves one Length to the left and each shelf j adds 0.5 to both x and y. Cell
    // (3, 1) therefore lands at x = 6 - 3 + 0.5 = 3.5 and y = 4 + 0.5 = 4.5.
    for (Case c : {Case{0, 0, {6.0f, 4.0f}}, Case{4, 0, {2.0f, 4.0f}}, Case{0, 2, {7.0f, 5.0f}},
                   Case{3, 1, {3.5f, 4.5f}}})
        EXPECT_EQ(Game::Entity::EntityLogic::Cabinet::CellPosition(d, c.i, c.j), c.expected)
            << c.i << "," << c.j;
}

TEST(HouseGeometry, CabinetOutlineHasSixCornersAroundAllCells) {
    const auto outline = Game::Entity::EntityLogic::Cabinet::Outline(GameCabinet(4.0f));
    // The lower right corner is (6, 4 - 0.25). Five cells of length 1 put the left edge at x = 1,
    // and three shelves shift the upper corners by 1.5 in x and y, as from (6, 3.75) to (7.5,
    // 5.25). The order of the corners is compared too.
    const std::vector<Vector2> expected{{7.5f, 5.5f},  {7.5f, 5.25f}, {6.0f, 3.75f},
                                        {1.0f, 3.75f}, {1.0f, 4.0f},  {2.5f, 5.5f}};
    EXPECT_EQ(outline, expected);
}

TEST(HouseGeometry, TestLayoutDrawsTwelveTilesAndSixteenPiecesOfThreeLayers) {
    Engine::Scene::World world;
    auto& host = world.CreateObject("House");
    auto& tile = host.CreateChild("Tile");
    auto& layer = host.CreateChild("Layer");
    auto& house = host.AddComponent<Game::House::HouseManager>();
    house.go1 = &tile;
    house.go2 = &layer;
    house.Init();
    house.Test();
    ASSERT_NE(house.Root(), nullptr);
    EXPECT_EQ(house.Root()->ChildCount(), 16u);
    EXPECT_EQ(house.Root()->Child(5)->Name(), "5");
    EXPECT_EQ(house.Root()->Child(5)->ChildCount(), 3u);
    // New tiles sit beside their template under the same host and share its name, so only active
    // ones count; the template itself stays inactive.
    int tiles = 0;
    for (const auto& child : host.Children())
        if (child->Name() == "Tile" && child->ActiveSelf()) ++tiles;
    EXPECT_EQ(tiles, 12);
    EXPECT_FALSE(tile.ActiveSelf());
    EXPECT_FALSE(layer.ActiveSelf());
}

} // namespace
