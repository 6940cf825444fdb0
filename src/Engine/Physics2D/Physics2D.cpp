// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Physics2D/Physics2D.h"

#include <cmath>

#include "Engine/Physics2D/PolygonCollider2D.h"
#include "Engine/Scene/World.h"

namespace Engine::Physics2D {

namespace {

// Twice the signed area of the triangle spanned by a and b; zero when they are parallel or either
// is zero.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Smallest t >= 0 where origin + t * dir crosses a polygon edge; infinity when none.
float FirstEdgeHit(const std::vector<Vector2>& poly, Vector2 origin, Vector2 dir) {
    float best = std::numeric_limits<float>::infinity();
    const std::size_t n = poly.size();
    // j trails i by one and starts at the last point, so the closing edge is tested too.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = poly[j], e = poly[i] - poly[j];
        const float denom = Cross(dir, e);
        if (denom == 0.0f) continue; // parallel
        const Vector2 d = a - origin;
        // Solves origin + t * dir = a + u * e. Crossing both sides with e removes u, and crossing
        // them with dir removes t. t is the place along the ray, and u the place along the edge,
        // from 0 to 1.
        const float t = Cross(d, e) / denom;
        const float u = Cross(d, dir) / denom;
        if (t >= 0.0f && u >= 0.0f && u <= 1.0f && t < best) best = t;
    }
    return best;
}

// Strict ordering for picking the winner: nearer, then higher priority, then enabled later.
// Sequence numbers differ within one world, so the order of the collider list does not affect the
// result.
bool Better(const RaycastHit2D& candidate, const RaycastHit2D& best) {
    if (!best) return true;
    if (candidate.distance != best.distance) return candidate.distance < best.distance;
    if (candidate.collider->Priority() != best.collider->Priority())
        return candidate.collider->Priority() > best.collider->Priority();
    return candidate.collider->Sequence() > best.collider->Sequence();
}

} // namespace

Engine::Scene::GameObject* RaycastHit2D::Object() const {
    return collider ? collider->Object() : nullptr;
}

RaycastHit2D Physics2D::Raycast(Engine::Scene::World& world, Vector2 origin, Vector2 direction,
                                float distance) {
    auto* set = world.FindExtension<ColliderSet>();
    if (!set) return {};
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // Written as a negation so that a NaN length also counts as a point query, like a zero or
    // infinite one.
    const bool pointQuery = !(length > 0.0f) || !std::isfinite(length);
    // Unit length makes t a world distance that can be compared with the limit: direction (3, 4)
    // becomes (0.6, 0.8).
    const Vector2 dir = pointQuery ? Vector2{} : direction / length;
    RaycastHit2D best;
    for (PolygonCollider2D* c : set->colliders) {
        if (c->Points().size() < 3) continue;
        // Starts as a hit at the origin with distance 0, which stands if the origin is inside; the
        // distance limit is not consulted then.
        RaycastHit2D hit{c, origin, 0.0f};
        if (!c->OverlapPoint(origin)) {
            if (pointQuery) continue;
            // The scratch buffer belongs to the world's set and is overwritten for each collider,
            // so its contents are good only until the next call.
            c->WorldPoints(set->scratch);
            const float t = FirstEdgeHit(set->scratch, origin, dir);
            if (!std::isfinite(t) || !(t <= distance)) continue; // no crossing, or too far
            hit.distance = t;
            hit.point = origin + dir * t;
        }
        if (Better(hit, best)) best = hit;
    }
    return best;
}

RaycastHit2D Physics2D::OverlapPoint(Engine::Scene::World& world, Vector2 point) {
    // The zero direction selects the point query, where only colliders containing the point can
    // hit.
    return Raycast(world, point, {}, 0.0f);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
    Engine::Scene::World* world = Engine::Scene::World::Current();
    return world ? Raycast(*world, origin, direction, distance) : RaycastHit2D{};
}

} // namespace Engine::Physics2D
