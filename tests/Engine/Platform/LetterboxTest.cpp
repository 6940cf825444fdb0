// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Render/Letterbox.h"

#include <gtest/gtest.h>

namespace {

using Engine::Render::Letterbox;
using Engine::Render::PixelRect;
using Engine::Scene::Vector2;

// The canvas is 1280 by 720 and is scaled by the smaller of the two output ratios, with the rest
// split evenly into bars. An output of 1280 by 1000 gives min(1, 1.39) = 1 and bars of (1000 -
// 720) / 2 = 140.
TEST(Letterbox, FitsTheCanvasAndMapsPointsBack) {
    struct Case {
        const char* what;
        // ow and oh are the output's size in pixels, ww and wh the window's size in points; they
        // differ only in the HiDPI cases.
        int ow, oh, ww, wh;
        PixelRect viewport;
        float scale;
        Vector2 windowPoint, logical;
    };
    // In "HiDPI and bars" the bar is (2000 - 1440) / 2 = 280 pixels, which is 140 window points,
    // so the point (0, 140) is the canvas corner. Points in a bar are not clamped: 20 - 140 gives
    // -120.
    const Case cases[] = {
        {"exact fit", 1280, 720, 1280, 720, {0, 0, 1280, 720}, 1.0f, {640, 360}, {640, 360}},
        {"larger, same shape", 1920, 1080, 1920, 1080, {0, 0, 1920, 1080}, 1.5f, {1920, 1080}, {1280, 720}},
        {"too tall: bars above and below",
         1280,
         1000,
         1280,
         1000,
         {0, 140, 1280, 720},
         1.0f,
         {0, 140},
         {0, 0}},
        {"too wide: bars left and right",
         2000,
         720,
         2000,
         720,
         {360, 0, 1280, 720},
         1.0f,
         {1000, 360},
         {640, 360}},
        {"HiDPI: twice the pixels of the points",
         2560,
         1440,
         1280,
         720,
         {0, 0, 2560, 1440},
         2.0f,
         {320, 180},
         {320, 180}},
        {"HiDPI and bars", 2560, 2000, 1280, 1000, {0, 280, 2560, 1440}, 2.0f, {0, 140}, {0, 0}},
        {"a point in the bar lies outside",
         1280,
         1000,
         1280,
         1000,
         {0, 140, 1280, 720},
         1.0f,
         {10, 20},
         {10, -120}},
    };
    for (const Case& c : cases) {
        Letterbox box;
        box.Resize(c.ow, c.oh, c.ww, c.wh);
        EXPECT_EQ(box.Viewport(), c.viewport) << c.what;
        EXPECT_FLOAT_EQ(box.Scale(), c.scale) << c.what;
        const Vector2 got = box.WindowToLogical(c.windowPoint);
        EXPECT_NEAR(got.x, c.logical.x, 1e-3) << c.what;
        EXPECT_NEAR(got.y, c.logical.y, 1e-3) << c.what;
        // LogicalToPixel answers in output pixels, not window points, so the way back is compared
        // after multiplying by the pixels per point: logical 320 at scale 2 is pixel 640, the
        // window's 320 times 2.
        const Vector2 back = box.LogicalToPixel(got);
        const float hidpi = static_cast<float>(c.ow) / static_cast<float>(c.ww);
        EXPECT_NEAR(back.x, c.windowPoint.x * hidpi, 1e-3) << c.what;
    }
}

TEST(Letterbox, NormalisedTouchesAndScreenCoordinatesHaveYUp) {
    Letterbox box;
    box.Resize(1280, 1000, 1280, 1000);
    // Normalised y runs down from the window's top: 0.14 of 1000 is 140, just the height of the
    // upper bar.
    const Vector2 topLeftOfCanvas = box.NormalizedToLogical({0.0f, 0.14f});
    EXPECT_NEAR(topLeftOfCanvas.x, 0.0f, 1e-3);
    EXPECT_NEAR(topLeftOfCanvas.y, 0.0f, 1e-3);
    // Screen coordinates count y from the canvas's bottom: 720 - 20 = 700.
    EXPECT_EQ(box.LogicalToScreen({100, 20}), (Vector2{100, 700}));
    EXPECT_EQ(box.ScreenToLogical(box.LogicalToScreen({100, 20})), (Vector2{100, 20}));
}

TEST(Letterbox, AZeroSizedWindowKeepsFiniteMappings) {
    Letterbox box;
    // A scale of 0 here would make the division back to canvas coordinates infinite or NaN.
    box.Resize(0, 0, 0, 0);
    EXPECT_GT(box.Scale(), 0.0f);
    const Vector2 p = box.WindowToLogical({5, 5});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

} // namespace
