// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Physics2D/PolygonCollider2D.h"

#include <nlohmann/json.hpp>

#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Scene/JsonValues.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/Scene/World.h"

namespace Engine::Physics2D {

// Applies scale, then position, and no rotation. With scale (2, 3) at (10, 20), the point (1, 2)
// becomes (12, 26). Clearing first lets a reused buffer keep its capacity.
void PolygonCollider2D::WorldPoints(std::vector<Vector2>& out) const {
    out.clear();
    const Engine::Scene::Vector3 at = Object()->Position();
    const Engine::Scene::Vector3 scale = Object()->LossyScale();
    for (Vector2 p : m_points)
        out.push_back({at.x + p.x * scale.x, at.y + p.y * scale.y});
}

bool PolygonCollider2D::OverlapPoint(Vector2 world) const {
    std::vector<Vector2> points;
    WorldPoints(points);
    // Even-odd rule; a point on the outline counts as inside for the edge it lies on.
    bool inside = false;
    const std::size_t n = points.size();
    if (n < 3) return false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = points[i], b = points[j];
        // True only if the edge's ends lie on different sides of the point's height. Horizontal
        // edges never pass, so the division below cannot be by zero, and a corner shared by two
        // edges is not counted twice.
        if ((a.y > world.y) != (b.y > world.y)) {
            const float x = a.x + (world.y - a.y) * (b.x - a.x) / (b.y - a.y);
            // Counts crossings to the right. For a square from (0, 0) to (2, 2) and the point (1,
            // 1), only the edge at x = 2 toggles, giving inside.
            if (world.x < x) inside = !inside;
        }
    }
    return inside;
}

void PolygonCollider2D::OnEnable() {
    auto& set = GetWorld()->Extension<ColliderSet>();
    // Enabling again takes a new, higher number, which moves the collider ahead in ties.
    m_sequence = ++set.sequence;
    set.colliders.push_back(this);
}

void PolygonCollider2D::OnDisable() {
    // The set holds bare pointers, so a collider must leave it before it is destroyed.
    std::erase(GetWorld()->Extension<ColliderSet>().colliders, this);
}

void PolygonCollider2D::Load(const nlohmann::json& p, Engine::Scene::LoadContext& ctx) {
    // A missing "points" entry is no error and leaves the current points in place.
    if (auto it = p.find("points"); it != p.end() && !Engine::Scene::ReadPoints(*it, m_points))
        return ctx.Fail("\"points\" must be [[x, y], ...]");
    if (!Engine::Scene::ReadInt(p, "priority", m_priority)) return ctx.Fail("\"priority\" must be an int");
}

} // namespace Engine::Physics2D
