// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Queries against the live 2D colliders of a world.
//
// Raycast returns the first collider along the ray: the smallest distance from the origin to the
// polygon (0 when the origin lies inside). A zero direction, which is what a ray from our
// straight-on camera becomes once reduced to x and y, is a point query. Colliders hit at the same
// distance are ordered by Priority (higher first), then by the one enabled last (the newest
// object lies on top), so the answer is deterministic.
#include <cstdint>
#include <limits>
#include <vector>

#include "Engine/Scene/Vector.h"

namespace Engine::Scene {
class World;
class GameObject;
} // namespace Engine::Scene

namespace Engine::Physics2D {

using Engine::Scene::Vector2;
class PolygonCollider2D;

struct RaycastHit2D {
    PolygonCollider2D* collider = nullptr;
    Vector2 point;
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
    Engine::Scene::GameObject* Object() const;
};

class Physics2D {
  public:
    static RaycastHit2D Raycast(Engine::Scene::World& world, Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity());
    static RaycastHit2D OverlapPoint(Engine::Scene::World& world, Vector2 point);
    // The same against World::Current() (no hit without one).
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity());
};

// The live colliders of one world (a world extension).
struct ColliderSet {
    std::vector<PolygonCollider2D*> colliders;
    std::uint64_t sequence = 0;
    std::vector<Vector2> scratch;
};

} // namespace Engine::Physics2D
