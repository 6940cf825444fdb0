// SPDX-License-Identifier: GPL-3.0-or-later
// The line chart: where its units land on the canvas, and that its lines are drawn there, with
// their width, dashed where asked, and never outside the chart's rectangle.
#include <gtest/gtest.h>

#include "Engine/UI/LineChart.h"
#include "UIFixture.h"

namespace UITest {
namespace {

using Engine::UI::Color;
using Engine::UI::LineChart;

Uint32 Pixel(SDL_Surface* s, int x, int y) {
    return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xffffff;
}

TEST(LineChartUnits, ChartUnitsMapOntoTheRectangleWithYUp) {
    LineChart chart;
    chart.SetBounds({-4.0f, 12.0f, 0.0f, 100.0f});
    const Rect r{100, 50, 160, 200};
    struct Case {
        Vector2 point, expected;
    };
    const Case cases[] = {
        {{-4, 0}, {100, 250}},
        {{12, 100}, {260, 50}},
        {{0, 50}, {140, 150}},
        {{16, 150}, {300, -50}},
    };
    for (const Case& c : cases) {
        const Vector2 p = chart.PointAt(r, c.point);
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.point.x << "," << c.point.y;
        EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.point.x << "," << c.point.y;
    }
    LineChart flat;
    flat.SetBounds({0, 0, 5, 5});
    EXPECT_FLOAT_EQ(flat.PointAt(r, {3, 5}).x, 100.0f) << "empty bounds do not divide by zero";
}

class LineChartDraw : public UIFixture {};

TEST_F(LineChartDraw, LinesAreDrawnInsideTheRectangleOnlyAndDashesLeaveGaps) {
    GameObject& canvas = MakeCanvas("Canvas", 0);
    GameObject& element = MakeElement("Chart", canvas, {100, 100, 400, 200});
    auto& chart = element.AddComponent<LineChart>();
    chart.color = Color::Clear();
    chart.SetBounds({0, 10, 0, 10});
    // A solid line across the middle, running far past the right edge; a dashed one a quarter up.
    chart.SetSeries(
        {{.points = {{0, 5}, {30, 5}}, .color = {1, 0, 0, 1}, .width = 4.0f, .dashed = false},
         {.points = {{0, 2.5f}, {10, 2.5f}}, .color = {0, 0, 1, 1}, .width = 4.0f, .dashed = true}});
    Frame();
    Render();
    EXPECT_EQ(Pixel(target, 300, 200), 0xff0000u) << "on the line";
    EXPECT_EQ(Pixel(target, 300, 201), 0xff0000u) << "the line has its width";
    EXPECT_NE(Pixel(target, 300, 206), 0xff0000u);
    EXPECT_EQ(Pixel(target, 495, 200), 0xff0000u);
    EXPECT_NE(Pixel(target, 510, 200), 0xff0000u) << "clipped at the chart's edge";
    int blue = 0, gap = 0;
    for (int x = 100; x < 500; ++x)
        (Pixel(target, x, 250) == 0x0000ffu ? blue : gap)++;
    EXPECT_GT(blue, 100);
    EXPECT_GT(gap, 100) << "a dashed line leaves gaps";
}

} // namespace
} // namespace UITest
