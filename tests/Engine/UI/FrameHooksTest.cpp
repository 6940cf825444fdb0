// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/Window.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RenderTargets.h"
#include "Engine/UI/UIFrameHooks.h"
#include "Support/HeadlessLoop.h"

namespace {

using namespace Engine::UI;

// The UI in the real frame loop, headless: an injected tap (screen coordinates, y up) clicks the
// button under it, and the canvases are drawn into the loop's screenshot.
TEST(UIFrameHooks, InjectedTapClicksAndCanvasesDrawAfterTheWorld) {
    Tests::HeadlessLoop headless;
    // A fatal assertion inside a helper only leaves that helper. This wrapper ends the test too,
    // before a loop that failed to open is used.
    ASSERT_NO_FATAL_FAILURE(headless.OpenHeadlessLoop());
    auto& loop = headless.loop;
    auto& world = headless.world;
    int frame = 0;
    loop->AddStep(Engine::Platform::FramePhase::Input, [&](Engine::Platform::FrameContext& ctx) {
        // Touches count y from the bottom, so 150 from the top of the 720-high screen becomes 570.
        // The finger goes down in the second frame and up in the third.
        if (frame == 1) ctx.input.InjectTouchDown({150, 720 - 150});
        if (frame == 2) ctx.input.InjectTouchUp();
        ++frame;
    });
    UIFrameHooks::Install(*loop);

    auto& canvas = world->CreateObject("Default");
    canvas.AddComponent<RectTransform>().Stretch();
    canvas.AddComponent<Canvas>();
    auto& button = world->CreateObject("NextWeekButton", &canvas);
    auto& rt = button.AddComponent<RectTransform>();
    // With anchors and pivot all at the parent's top-left corner, the position below is simply the
    // button's own corner. It covers x 100 to 300 and y 100 to 200, around the tap at (150, 150).
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = {100, 100};
    rt.sizeDelta = {200, 100};
    button.AddComponent<Image>().color = {0.2f, 0.5f, 0.3f, 1};
    int clicks = 0;
    button.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    auto& text = world->CreateObject("Text", &button);
    // The text stretches over the whole button, so the tap also falls on the label and must still
    // count as a click on the button.
    text.AddComponent<RectTransform>().Stretch();
    auto& label = text.AddComponent<Label>();
    label.SetText("下一周");
    label.SetAlignment(Label::Alignment::MiddleCenter);

    const std::string shot = (std::filesystem::temp_directory_path() / "ui_frame_hooks.png").string();
    // A picture left by an earlier run would satisfy the final check by itself.
    std::filesystem::remove(shot);
    for (int i = 0; i < 4; ++i) {
        // The picture is asked for in the last frame, once the tap is over.
        if (i == 3) loop->RequestScreenshot(shot);
        loop->RunFrame();
    }
    EXPECT_EQ(clicks, 1);
    // Four frames were run, yet the unchanged text was rasterised only in one of them.
    EXPECT_EQ(label.RasterizeCount(), 1u);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
