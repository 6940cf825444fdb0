// SPDX-License-Identifier: GPL-3.0-or-later
// The driver inside the real frame loop, headless: the session injects touch 0 through the
// loop's input, the UI takes it at the Input phase, the screenshot comes from the loop, and the
// run ends with the driver's exit code.
#include "Engine/Automation/AutomationSession.h"
#include "Engine/Framework/Framework.h"
#include "Engine/Framework/FrameworkTestSupport.h"
#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Framework/UI/UIFormLogic.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/Window.h"
#include "Engine/Scene/ComponentFactory.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/UIComponents.h"
#include "Engine/UI/UISystem.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>

namespace {

// Plays scripts against a one-form game in which a button raises a number shown by a label.
// RunScript writes this layout and the script into a temporary project, joins loop, framework and
// session, and runs until the loop returns. The exit code and the captured error text are what the
// test compares. One script is met and takes a screenshot, the other expects a number the label
// does not reach.
const char* Layout = R"({"name": "L",
  "components": [{"type": "RectTransform", "properties": {"stretch": true}}, {"type": "Canvas"}],
  "children": [
    {"name": "Count", "components": [
        {"type": "RectTransform", "properties": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                 "anchoredPosition": [100, 100], "sizeDelta": [400, 60]}},
        {"type": "Label", "properties": {"text": "0"}}]},
    {"name": "AddButton", "components": [
        {"type": "RectTransform", "properties": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                 "anchoredPosition": [100, 300], "sizeDelta": [200, 80]}},
        {"type": "Image"}, {"type": "Button"}]}]})";

class Counter : public Engine::Framework::UI::UIFormLogic {
  public:
    int count = 0;
    // The child names here must be those in Layout, and the children must carry a Button and a
    // Label, because the results are used directly. The listener holds this, so it relies on the
    // form being alive whenever the button is clicked.
    void OnInit(const Engine::Framework::UserData&) override {
        Object()->FindChild("AddButton")->GetComponent<Engine::UI::Button>()->onClick.AddListener([this] {
            // The count is raised before it is shown, so the first click turns \"0\" into \"1\".
            Object()->FindChild("Count")->GetComponent<Engine::UI::Label>()->SetText(std::to_string(++count));
        });
    }
};

struct LoopRun {
    int exitCode;
    std::string error;
};

// Runs one script from start to end in a project, window and world of its own, so no count carries
// over between calls. An exit code of -1 means that the loop was not run.
LoopRun RunScript(const std::string& script) {
    FrameworkTest::TempProject project("session");
    project.Write("Assets/Game/UI/UIForm/CounterUI.qobj", Layout);
    project.Write("script.txt", script);
    // Turns off 3D acceleration for the window surface. SDL reads the hint when it sets that
    // surface up, so it has to come before the window is made.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    auto window = Engine::Platform::Window::Create({.headless = true});
    EXPECT_NE(window, nullptr);
    // EXPECT_NE records the failure but does not stop, and ASSERT cannot be used in a function
    // that returns a value, so the null window is caught here before it is dereferenced.
    if (!window) return {-1, ""};
    // The layout gives its component types as text, so they must be known to the factory before
    // the form is opened.
    Engine::UI::UIComponents::Register(Engine::Scene::ComponentFactory::Shared());
    Engine::Scene::World world;
    LoopRun result{-1, ""};
    {
        // The inner block sets the order of teardown: session, framework and loop go in that order
        // at its end, while the world and the window they use still exist and before the sprite
        // cache is cleared.
        Engine::Platform::FrameLoop loop(
            *window, world, {.headless = true, .targetFrameRate = 0, .dataFolder = project.Root().string()});
        Engine::Framework::Framework framework(
            world, {.DataFolder = project.Root(), .PlainFilesProjectFolder = project.Root()});
        Engine::Automation::LaunchOptions options;
        options.Script = (project.Root() / "script.txt").string();
        options.Screenshots = (project.Root() / "shots").string();
        std::string error;
        int code = 0;
        // The session must stay in scope until Run has returned. If the script is refused, the
        // reason goes into error and is printed with the failed check.
        auto session = Engine::Automation::AutomationSession::Start(options, loop, framework, error, code);
        EXPECT_NE(session, nullptr) << error;
        framework.AttachTo(loop);
        loop.AddStep(Engine::Platform::FramePhase::Input, [&](Engine::Platform::FrameContext& ctx) {
            // A finished touch can still be in the list with phase Ended or Canceled, so the count
            // alone would keep the button held down. Testing the count first also keeps
            // GetTouch(0) from being called on an empty list.
            const bool down = ctx.input.TouchCount() > 0 &&
                              ctx.input.GetTouch(0).phase != Engine::Input::TouchPhase::Ended &&
                              ctx.input.GetTouch(0).phase != Engine::Input::TouchPhase::Canceled;
            // Pointer positions come in screen units while the UI is laid out in the canvas's
            // logical units, so they are converted before the hit test.
            const auto p = ctx.renderer.Canvas().ScreenToLogical(ctx.input.PointerPosition());
            Engine::UI::UISystem::Of(ctx.world).ProcessPointer({down, p, {}});
        });
        loop.AddStep(Engine::Platform::FramePhase::RenderUI, [](Engine::Platform::FrameContext& ctx) {
            Engine::UI::UISystem::Of(ctx.world).Render(ctx.renderer.Sdl());
        });
        // The group \"Default\" and the file name CounterUI make up the start of the script's
        // selectors; the name \"L\" inside the layout plays no part in them.
        framework.UI().OpenUIForm<Counter>("Assets/Game/UI/UIForm/CounterUI.qobj", "Default");
        // Capturing covers just the run, so messages from the setup do not mix with the driver's
        // failure line.
        testing::internal::CaptureStderr();
        result.exitCode = loop.Run();
        result.error = testing::internal::GetCapturedStderr();
        // The picture has to be looked for before the temporary project goes away. A script that
        // ends with 0 must therefore take a screenshot named \"counted\".
        if (result.exitCode == 0) {
            EXPECT_TRUE(std::filesystem::exists(project.Root() / "shots" / "counted.png"));
        }
    }
    Engine::UI::ClearSpriteCache();
    return result;
}

TEST(AutomationSession, PlaysAScriptInTheFrameLoopAndEndsTheRunWithItsExitCode) {
    // Two taps are needed to reach 2; if a press and its release were not told apart, the second
    // tap would not register as a click of its own.
    auto ok = RunScript("tap Default/CounterUI/AddButton\n"
                        "tap Default/CounterUI/AddButton\n"
                        "expect-text Default/CounterUI/Count 2\n"
                        "screenshot counted\n");
    EXPECT_EQ(ok.exitCode, 0) << ok.error;
    auto failed = RunScript("tap Default/CounterUI/AddButton\nexpect-text Default/CounterUI/Count 5\n");
    EXPECT_EQ(failed.exitCode, 3);
    EXPECT_NE(failed.error.find("script:2: expected text \"5\" at Default/CounterUI/Count found \"1\""),
              std::string::npos)
        << failed.error;
}

} // namespace
