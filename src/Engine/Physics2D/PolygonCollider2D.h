// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tap area: a polygon in its object's space (points are scaled by the object's scale and moved
// by its position). Any simple polygon works, convex or not; fewer than three points hit nothing.
// Only live colliders (enabled, on an active object) are hit.
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Vector.h"

namespace Engine::Physics2D {

using Engine::Scene::Vector2;

class PolygonCollider2D : public Engine::Scene::ComponentT<PolygonCollider2D> {
  public:
    const std::vector<Vector2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vector2> points) { m_points = std::move(points); }
    // Breaks ties between colliders hit at the same distance: higher first (default 0).
    int Priority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }

    // The points in world space, written into `out` (reused by callers that query often).
    void WorldPoints(std::vector<Vector2>& out) const;
    bool OverlapPoint(Vector2 world) const;
    std::uint64_t Sequence() const { return m_sequence; }

    void Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<Vector2> m_points;
    int m_priority = 0;
    std::uint64_t m_sequence = 0;
};

} // namespace Engine::Physics2D
