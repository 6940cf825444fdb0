// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/PolygonCollider2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/World.h"

namespace {

using namespace Engine::Scene;
using Engine::Physics2D::Physics2D;
using Engine::Physics2D::PolygonCollider2D;
using Engine::Render::Camera;

// Each test gets a fresh world with one camera at the origin, 100 pixels to the unit. The screen
// is 1280 by 720 with y up, so its centre (640, 360) shows the camera's position and offsets from
// it divide by 100.
class TapThroughCamera : public ::testing::Test {
  protected:
    TapThroughCamera() {
        GameObject& eye = world.CreateObject("Main Camera");
        eye.SetLocalPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
    }

    // The game's tap: a ray from the camera through the screen point, cast in 2D.
    GameObject* Tap(Vector2 screen) {
        // Only x and y of the ray go into the cast. The tests expect a tap to hit just the
        // colliders covering that very point, not those lying further along the floor, and a miss
        // to give a null object.
        const auto ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
        auto hit = Physics2D::Raycast(world, ray.origin.XY(), ray.direction.XY());
        return hit.Object();
    }

    // The points are local to the object and half is half a side: a box at x 0.5 with half 1 spans
    // x -0.5 to 1.5. The collider is returned so that a test can change its priority or disable
    // it.
    PolygonCollider2D& Box(const char* name, Vector3 at, float half) {
        GameObject& o = world.CreateObject(name);
        o.SetLocalPosition(at);
        auto& c = o.AddComponent<PolygonCollider2D>();
        c.SetPoints({{-half, -half}, {half, -half}, {half, half}, {-half, half}});
        return c;
    }

    World world;
    // Points at a component of an object in world; it does not own it.
    Camera* camera = nullptr;
};

TEST_F(TapThroughCamera, ScreenCentreIsTheCameraPositionAt100PixelsPerUnit) {
    EXPECT_EQ(Camera::Main(world), camera);
    // 200 pixels right of the centre and 100 below it give (2, -1); the second half of the test
    // goes the same way back.
    const Vector3 w = camera->ScreenToWorldPoint({640 + 200, 360 - 100, 0});
    EXPECT_FLOAT_EQ(w.x, 2.0f);
    EXPECT_FLOAT_EQ(w.y, -1.0f);
    const Vector3 s = camera->WorldToScreenPoint({2, -1, 0});
    EXPECT_FLOAT_EQ(s.x, 840.0f);
    EXPECT_FLOAT_EQ(s.y, 260.0f);
}

TEST_F(TapThroughCamera, HitsTheConcaveOutlineOfACabinetAndMissesTheGap) {
    // An L-shaped outline (six points, like a cabinet's silhouette), on an object at (3, 1) scaled by 2.
    GameObject& cabinet = world.CreateObject("cabinet");
    // Scale applies to the local points before the position is added: the inner corner (0.5, 0.5)
    // lands at (3 + 1, 1 + 1) = (4, 2).
    cabinet.SetLocalPosition({3, 1});
    cabinet.SetLocalScale({2, 2, 1});
    cabinet.AddComponent<PolygonCollider2D>().SetPoints(
        {{0, 0}, {1, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 1}});
    // World outline: x 3..5, y 1..3, with the top-right quarter (x 4..5, y 2..3) cut away.
    EXPECT_EQ(Tap({640 + 350, 360 + 150}), &cabinet); // (3.5, 2.5)
    EXPECT_EQ(Tap({640 + 450, 360 + 150}), &cabinet); // (4.5, 1.5)
    // This is world (4.5, 2.5), inside the outline's bounding box but outside the outline, so a
    // test of the box alone would wrongly hit.
    EXPECT_EQ(Tap({640 + 450, 360 + 250}), nullptr) << "the cut-away corner";
    EXPECT_EQ(Tap({640 + 100, 360 + 100}), nullptr) << "empty floor";

    camera->Translate({2, 0, 0}); // the camera moves right: the same world point is 200 px further left
    EXPECT_EQ(Tap({640 + 150, 360 + 150}), &cabinet);
    cabinet.SetActive(false);
    EXPECT_EQ(Tap({640 + 150, 360 + 150}), nullptr) << "an inactive object takes no taps";
}

TEST_F(TapThroughCamera, OverlappingCollidersResolveByPriorityThenNewest) {
    // A spans x -1 to 1 and B -0.5 to 1.5, so both cover the centre and only the order between
    // them decides.
    auto& a = Box("A", {0, 0}, 1);
    auto& b = Box("B", {0.5f, 0}, 1);
    EXPECT_EQ(Tap({640, 360}), b.Object()) << "the newest lies on top";
    // A higher priority beats being newer; age counts only between equal priorities.
    a.SetPriority(1);
    EXPECT_EQ(Tap({640, 360}), a.Object());
    b.SetEnabled(false);
    a.SetPriority(0);
    EXPECT_EQ(Tap({640 + 120, 360}), nullptr) << "(1.2, 0) is only inside the disabled B";
}

TEST_F(TapThroughCamera, RaysAlongTheFloorReturnTheNearestCollider) {
    Box("Far", {10, 0}, 1);
    Box("Near", {4, 0}, 1);
    auto hit = Physics2D::Raycast(world, {0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.Object()->Name(), "Near");
    // Near's left side is at 4 - 1 = 3, where the ray enters. The distance is measured to that
    // side, not to the object's position, so a limit of 2.5 falls short of it.
    EXPECT_FLOAT_EQ(hit.distance, 3.0f);
    EXPECT_FLOAT_EQ(hit.point.x, 3.0f);
    EXPECT_FALSE(Physics2D::Raycast(world, {0, 0}, {1, 0}, 2.5f)) << "beyond the distance";
    EXPECT_FALSE(Physics2D::Raycast(world, {0, 0}, {-1, 0}));
}

TEST_F(TapThroughCamera, DegeneratePolygonsHitNothing) {
    GameObject& o = world.CreateObject("Line");
    auto& c = o.AddComponent<PolygonCollider2D>();
    // The tap is at (0, 0), exactly on an end of this line, and must still miss, since fewer than
    // three points enclose no area.
    c.SetPoints({{0, 0}, {1, 1}});
    EXPECT_EQ(Tap({640, 360}), nullptr);
    c.SetPoints({});
    EXPECT_EQ(Tap({640, 360}), nullptr);
}

} // namespace
