// SPDX-License-Identifier: GPL-3.0-or-later
// The floor-grid rectangle tests, floor placement rules and the isometric transform.
#include <gtest/gtest.h>

#include "Common/Utils/Runtime/PositionTransform.h"
#include "Game/House/Floor.h"
#include "Game/House/Furniture.h"

namespace {

using Common::Utils::PositionTransform;
using Common::Utils::Vector2;
using Common::Utils::Vector3;
using Game::House::Floor;
using Game::House::Furniture;

// Builds a rectangle with its min corner at (x, y); length runs along x and weight along y. The id
// has no effect on the rectangle.
Furniture Piece(int id, float x, float y, float length, float weight) {
    Furniture f;
    f.InstanceId = id;
    f.RootPosition = {x, y};
    f.Length = length;
    f.Weight = weight;
    return f;
}

// The argument {3, 4} is the tile size and leaves the rectangle at zero. Length and Weight set its
// extent from (0, 0), so FloorOf(6, 8) covers x 0..6 and y 0..8.
Floor FloorOf(float length, float weight) {
    Floor floor({3, 4});
    floor.Length = length;
    floor.Weight = weight;
    return floor;
}

// The pairs fit iso = (2 * (x - y), x + y): (6, 4) gives (2 * 2, 10) = (4, 10). Going back, x =
// (10 + 4 / 2) / 2 = 6 and y = (10 - 4 / 2) / 2 = 4.
TEST(PositionTransformTest, MapsGridPointsBothWays) {
    struct Case {
        Vector2 normal, iso;
    };
    const Case cases[] = {
        {{6, 4}, {4, 10}}, {{0, 6}, {-12, 6}}, {{1, 0}, {2, 1}}, {{0, 1}, {-2, 1}}, {{0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PositionTransform::NormalToIsometric(c.normal.x, c.normal.y), c.iso);
        EXPECT_EQ(PositionTransform::IsometricToNormal(c.iso.x, c.iso.y), c.normal);
    }
}

// Equal x and y cancel in the horizontal term. In the Vector3 overloads z stays apart from x and
// y: 3 doubles to 6 and halves back.
TEST(PositionTransformTest, HeightDiagonalIsStraightUpAndZDoubles) {
    EXPECT_EQ(PositionTransform::NormalToIsometric(1, 1), (Vector2{0, 2}));
    EXPECT_EQ(PositionTransform::NormalToIsometric(Vector3{1, 2, 3}), (Vector3{-2, 3, 6}));
    EXPECT_EQ(PositionTransform::IsometricToNormal(Vector3{-2, 3, 6}), (Vector3{1, 2, 3}));
}

TEST(AABBTest, BoundsAreInclusive) {
    const Furniture box = Piece(1, 1, 2, 4, 3); // x 1..5, y 2..5
    EXPECT_TRUE(box.CheckContainPoint({5, 2}));
    EXPECT_TRUE(box.CheckContainPoint({1, 5}));
    EXPECT_TRUE(box.CheckContainPoint({3, 3}));
    EXPECT_FALSE(box.CheckContainPoint({5.01f, 2}));
    EXPECT_FALSE(box.CheckContainPoint({3, 1.99f}));
}

TEST(AABBTest, ZeroSizedRectangleContainsOnlyItsCorner) {
    const Furniture dot = Piece(1, 2, 2, 0, 0);
    EXPECT_TRUE(dot.CheckContainPoint({2, 2}));
    EXPECT_FALSE(dot.CheckContainPoint({2, 2.5f}));
    EXPECT_FALSE(dot.CheckContainPoint({1.5f, 2}));
}

// The three answers exclude one another, so each row sets exactly one flag. The last row spans
// -1..11 around 0..10, which puts both its min and max corners outside.
TEST(AABBTest, ContainCrossAndNotCrossFollowTheCorners) {
    const Furniture big = Piece(1, 0, 0, 10, 10);
    struct Case {
        Furniture other;
        bool contain, cross, notCross;
    };
    const Case cases[] = {
        {Piece(2, 2, 2, 3, 3), true, false, false},     // inside
        {Piece(3, 8, 8, 5, 5), false, true, false},     // min corner inside
        {Piece(4, -3, -3, 4, 4), false, true, false},   // max corner inside
        {Piece(5, 20, 20, 1, 1), false, false, true},   // apart
        {Piece(6, -1, -1, 12, 12), false, false, true}, // covers the whole box: no corner inside
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.other.InstanceId);
        EXPECT_EQ(big.CheckContainBox(c.other), c.contain);
        EXPECT_EQ(big.CheckCrossBox(c.other), c.cross);
        EXPECT_EQ(big.CheckNotCrossBox(c.other), c.notCross);
    }
}

// The second piece ends at (4 + 2, 6 + 2) = (6, 8), exactly on the floor's far corner; starting at
// x 5 it ends at 7 and falls outside.
TEST(FloorTest, PieceSharingTheBoundaryIsContained) {
    const Floor floor = FloorOf(6, 8);
    EXPECT_TRUE(floor.CheckFurnitureLegitimacy(Piece(1, 0, 0, 6, 8)));
    EXPECT_TRUE(floor.CheckFurnitureLegitimacy(Piece(1, 4, 6, 2, 2)));
    EXPECT_FALSE(floor.CheckFurnitureLegitimacy(Piece(1, 5, 6, 2, 2)));
}

TEST(FloorTest, OnlyCornersOfPlacedPiecesBlockANewPiece) {
    Floor floor = FloorOf(20, 20);
    // Spans 2..12 on both axes, so the corners the checks below aim at are (2, 2) and (12, 12).
    floor.AddFurniture(Piece(1, 2, 2, 10, 10));
    // Wholly inside the placed piece: none of the placed piece's corners lies inside the new one.
    EXPECT_TRUE(floor.CheckFurnitureLegitimacy(Piece(2, 4, 4, 2, 2)));
    // Covers the placed piece's max corner (12, 12).
    EXPECT_FALSE(floor.CheckFurnitureLegitimacy(Piece(3, 11, 11, 3, 3)));
    // Touches the placed piece's min corner on its own boundary.
    EXPECT_FALSE(floor.CheckFurnitureLegitimacy(Piece(4, 0, 0, 2, 2)));
    EXPECT_TRUE(floor.CheckFurnitureLegitimacy(Piece(5, 14, 14, 2, 2)));
}

TEST(FloorTest, EmptyFloorAcceptsAnyContainedPieceAndIgnoresItsTileSize) {
    const Floor floor({3, 4}); // rectangle fields stay 0: only the point (0, 0) is inside
    EXPECT_TRUE(floor.CheckFurnitureLegitimacy(Piece(1, 0, 0, 0, 0)));
    EXPECT_FALSE(floor.CheckFurnitureLegitimacy(Piece(1, 0, 0, 1, 1)));
}

TEST(FloorTest, RemoveTakesTheFirstPieceWithTheIdAndIgnoresUnknownIds) {
    Floor floor = FloorOf(20, 20);
    floor.RemoveFurniture(7); // nothing placed yet
    floor.AddFurniture(Piece(7, 0, 0, 1, 1));
    floor.AddFurniture(Piece(8, 2, 2, 1, 1));
    floor.AddFurniture(Piece(7, 4, 4, 1, 1));
    // The ids are 7, 8, 7 at this point. Dropping the first leaves 8 and the 7 at (4, 4), which
    // its position tells apart from the one at (0, 0).
    floor.RemoveFurniture(7);
    floor.RemoveFurniture(99);
    ASSERT_EQ(floor.Furnitures().size(), 2u);
    EXPECT_EQ(floor.Furnitures()[0].InstanceId, 8);
    EXPECT_EQ(floor.Furnitures()[1].RootPosition, (Vector2{4, 4}));
}

} // namespace
