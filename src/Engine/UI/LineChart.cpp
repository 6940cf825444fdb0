// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/LineChart.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "Engine/Render/DrawLog.h"
#include "Engine/Render/DrawSignature.h"

namespace Engine::UI {
namespace {

// Liang-Barsky: the part of a..b inside r, false when none is.
bool ClipTo(const Rect& r, Vector2& a, Vector2& b) {
    // The kept part runs from t0 to t1 as fractions of a..b. For x from -50 to 150 in a rectangle
    // spanning 0 to 100, the left edge gives 50/200 = 0.25 and the right edge 150/200 = 0.75, so
    // the ends become 0 and 100.
    float t0 = 0.0f, t1 = 1.0f;
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float p[4] = {-dx, dx, -dy, dy};
    const float q[4] = {a.x - r.x, r.x + r.w - a.x, a.y - r.y, r.y + r.h - a.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: the line is either wholly outside it or not limited by it, and
        // dividing by p would fail.
        if (p[i] == 0.0f) {
            if (q[i] < 0.0f) return false;
            continue;
        }
        const float t = q[i] / p[i];
        // A negative p means the line enters across this edge and raises t0; a positive one means
        // it leaves and lowers t1.
        if (p[i] < 0.0f)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // Both ends are measured from the old a, which the next line overwrites.
    const Vector2 start = a;
    a = {start.x + t0 * dx, start.y + t0 * dy};
    b = {start.x + t1 * dx, start.y + t1 * dy};
    return true;
}

} // namespace

Vector2 LineChart::PointAt(const Rect& rect, Vector2 point) const {
    const float xs = m_bounds.xMax - m_bounds.xMin, ys = m_bounds.yMax - m_bounds.yMin;
    // A zero span puts the point at the left or bottom edge instead of dividing by zero.
    const float u = xs != 0.0f ? (point.x - m_bounds.xMin) / xs : 0.0f;
    const float v = ys != 0.0f ? (point.y - m_bounds.yMin) / ys : 0.0f;
    // Chart y grows upwards and canvas y downwards, hence 1 - v: bounds 0 to 10 and y 2.5 give v
    // 0.25, which in a rectangle at y 100 with height 200 lands at 250.
    return {rect.x + u * rect.w, rect.y + (1.0f - v) * rect.h};
}

// A segment is a quad of the line's width around it, so lines keep their width at any scale.
void LineChart::DrawLine(DrawContext& ctx, const Rect& rect, Vector2 a, Vector2 b, float width,
                         Color c) const {
    // Only the centre line is clipped; the width is added afterwards.
    if (!ClipTo(rect, a, b)) return;
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Written as a negation so that a NaN length is dropped too.
    if (!(length > 0.0f)) return;
    // The unit normal scaled to half the width: a horizontal line of width 4 gets corners 2 units
    // either side.
    const float nx = -dy / length * width / 2.0f, ny = dx / length * width / 2.0f;
    const SDL_Color colour{c.R8(), c.G8(), c.B8(), c.A8()};
    const Vector2 corners[4] = {
        {a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const SDL_FRect p = ctx.ToRenderer({corners[i].x, corners[i].y, 0.0f, 0.0f});
        v[i] = SDL_Vertex{{p.x, p.y}, colour, {0.0f, 0.0f}};
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    Render::RenderGeometry(ctx.renderer, v, 4, indices, 6);
}

void LineChart::Draw(DrawContext& ctx, const Rect& rect, float groupAlpha) {
    if (!ctx.renderer) return;
    SDL_SetRenderDrawBlendMode(ctx.renderer, SDL_BLENDMODE_BLEND);
    const Color grid = DrawColor(groupAlpha);
    // Four grid lines make five strokes, at 0, 1/4, 1/2, 3/4 and 1 of the height, the last being
    // the thicker bottom line. The gridLines > 0 test also prevents a division by zero.
    for (int i = 0; i <= gridLines && gridLines > 0; ++i) {
        const float y = rect.y + rect.h * static_cast<float>(i) / static_cast<float>(gridLines);
        DrawLine(ctx, rect, {rect.x, y}, {rect.x + rect.w, y}, i == gridLines ? 2.0f : 1.0f, grid);
    }
    for (const Guide& g : m_guides) {
        Color c = g.color;
        c.a *= groupAlpha;
        const float y = PointAt(rect, {m_bounds.xMin, g.y}).y;
        // Dashes of 8 with gaps of 6; the last is cut at the right edge. A guide outside the
        // bounds is dropped by the clipping in DrawLine.
        for (float x = rect.x; x < rect.x + rect.w; x += 14.0f)
            DrawLine(ctx, rect, {x, y}, {std::min(x + 8.0f, rect.x + rect.w), y}, 2.0f, c);
    }
    if (m_hasMarker) {
        const float x = PointAt(rect, {m_markerX, m_bounds.yMin}).x;
        DrawLine(ctx, rect, {x, rect.y}, {x, rect.y + rect.h}, 2.0f, grid);
    }
    // Series come last, so they cover the grid, guides and marker.
    for (const Series& s : m_series) {
        Color c = s.color;
        c.a *= groupAlpha;
        for (std::size_t i = 1; i < s.points.size(); ++i) {
            const Vector2 a = PointAt(rect, s.points[i - 1]), b = PointAt(rect, s.points[i]);
            if (!s.dashed) {
                DrawLine(ctx, rect, a, b, s.width, c);
                continue;
            }
            const float dx = b.x - a.x, dy = b.y - a.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            const float dash = 3.0f * s.width;
            for (float t = 0.0f; t < length; t += 2.0f * dash) {
                const float e = std::min(t + dash, length);
                // Distances along the segment become fractions of its length, so dashes measure
                // the same at any slope.
                DrawLine(ctx, rect, {a.x + dx * t / length, a.y + dy * t / length},
                         {a.x + dx * e / length, a.y + dy * e / length}, s.width, c);
            }
        }
        // A single point has no segment, so it becomes a square: width 3 gives 6 by 6.
        if (s.points.size() == 1) {
            const Vector2 p = PointAt(rect, s.points[0]);
            DrawLine(ctx, rect, {p.x - s.width, p.y}, {p.x + s.width, p.y}, 2.0f * s.width, c);
        }
    }
}

void LineChart::AddToSignature(Render::DrawSignature& signature) const {
    Graphic::AddToSignature(signature);
    signature.Add(m_bounds).Add(gridLines).Add(m_markerX).Add(m_hasMarker);
    for (const Guide& g : m_guides)
        signature.Add(g.y).Add(g.color);
    for (const Series& s : m_series) {
        // The point count marks where one series ends, so moving a point between neighbouring
        // series changes what is added.
        signature.Add(s.color).Add(s.width).Add(s.dashed).Add(s.points.size());
        for (const Vector2& p : s.points)
            signature.Add(p);
    }
}

} // namespace Engine::UI
