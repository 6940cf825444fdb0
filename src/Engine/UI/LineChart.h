// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line chart over its rectangle: series of points in the chart's own units, drawn as lines of a
// given width (solid or dashed) between the bounds set, over a few faint horizontal grid lines,
// with optional horizontal guides (a limit) and a vertical marker (now). Texts around it (axis
// values, legend) are labels of the caller's; the chart draws only lines.
#include <vector>

#include "Engine/UI/Graphic.h"

namespace Engine::UI {

class LineChart final : public Scene::ComponentT<LineChart, Graphic> {
  public:
    struct Series {
        std::vector<Vector2> points; // in chart units, in drawing order
        Color color = Color::White();
        float width = 3.0f; // canvas units
        bool dashed = false;
    };
    struct Guide {
        float y = 0.0f;
        Color color = Color::White();
    };
    struct Bounds {
        float xMin = 0.0f, xMax = 1.0f, yMin = 0.0f, yMax = 1.0f;
    };

    void SetBounds(Bounds bounds) { m_bounds = bounds; }
    const Bounds& GetBounds() const { return m_bounds; }
    void SetSeries(std::vector<Series> series) { m_series = std::move(series); }
    const std::vector<Series>& GetSeries() const { return m_series; }
    void SetGuides(std::vector<Guide> guides) { m_guides = std::move(guides); }
    void SetMarkerX(float x) { m_markerX = x, m_hasMarker = true; }
    // Horizontal grid lines between the bottom and the top (0: none); drawn in `color`.
    int gridLines = 4;

    // Where a point in chart units lands in `rect` (canvas units); points outside the bounds land
    // outside the rectangle, and a line is clipped to it when drawn.
    Vector2 PointAt(const Rect& rect, Vector2 point) const;

    void Draw(DrawContext& ctx, const Rect& rect, float groupAlpha) override;
    void AddToSignature(Render::DrawSignature& signature) const override;

  private:
    void DrawLine(DrawContext& ctx, const Rect& rect, Vector2 a, Vector2 b, float width, Color c) const;

    Bounds m_bounds;
    std::vector<Series> m_series;
    std::vector<Guide> m_guides;
    float m_markerX = 0.0f;
    bool m_hasMarker = false;
};

} // namespace Engine::UI
