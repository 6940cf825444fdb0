// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Platform/FrameLoop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/PolygonCollider2D.h"
#include "Engine/Platform/PlatformComponents.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/ComponentFactory.h"
#include "Engine/Scene/TemplateLoader.h"
#include "Engine/Scene/World.h"
#include "Support/HeadlessLoop.h"

namespace {

using namespace Engine::Scene;
using Engine::Platform::FrameContext;
using Engine::Platform::FrameLoop;
using Engine::Platform::FramePhase;

namespace fs = std::filesystem;

// The process id in the path keeps test runs going on at the same time out of each other's files.
// An existing folder is accepted, so a second call with the same name returns the same folder with
// its contents still there.
fs::path TempFolder(const char* name) {
    const fs::path dir = fs::temp_directory_path() / ("quillara-" + std::to_string(::getpid())) / name;
    fs::create_directories(dir);
    return dir;
}

// A solid square picture written as PNG, so the test goes through the real image loading.
void WritePng(const fs::path& path, int size, SDL_Color c) {
    // The surface is owned here until SDL_FreeSurface. The ASSERT below needs a function returning
    // void, and when it fails it leaves this helper but not the calling test.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// Reads one pixel as a whole 32-bit value, so the surface must have a 32-bit format; x and y are
// not checked against its size. The pitch is the length of a row in bytes, padding included, so
// dividing it by 4 gives the step from one row to the next in pixels, which can be more than the
// width.
SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    SDL_Color c{};
    const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    SDL_GetRGBA(p, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Gives each test a window, a world and a loop of its own, opened by the shared headless helper. A
// fatal failure inside that helper would return from the helper alone, so SetUp wraps the call to
// stop the test before it uses an empty pointer.
class FrameLoopTest : public ::testing::Test, protected Tests::HeadlessLoop {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenHeadlessLoop()); }
    void TearDown() override {
        // The loop is built on references to the window and the world, so it has to go before
        // them.
        loop.reset();
        world.reset();
        window.reset();
    }
};

using Journal = std::vector<std::string>;

// Journals the moment at which the world updates its components. The journal must be set before
// the first frame, since Update uses the pointer without a check.
class Noter : public ComponentT<Noter> {
  public:
    Journal* journal = nullptr;

  protected:
    void Update(float) override { journal->push_back("update"); }
};

// Resumes twice in a frame, once in the normal routine step and once at the frame's end, and
// journals both. It keeps a reference to the journal, so no frame may run after the journal is
// gone.
Routine Noting(Journal& j) {
    for (;;) {
        co_await NextFrame{};
        j.push_back("routine");
        co_await EndOfFrame{};
        j.push_back("end-of-frame routine");
    }
}

TEST_F(FrameLoopTest, RunsThePhasesInFrameOrderWithAFixedHeadlessDelta) {
    Journal j;
    GameObject& o = world->CreateObject("O");
    o.AddComponent<Noter>().journal = &j;
    o.StartRoutine(Noting(j));
    float seen = 0;
    // Builds a step that journals its name and the frame's delta. The name is captured by value
    // because the parameter is gone by the time the step runs; the journal and the delta are
    // shared by reference.
    auto note = [&](const char* what) {
        return [&j, &seen, what](FrameContext& ctx) {
            seen = ctx.deltaTime;
            j.push_back(what);
        };
    };
    // The steps are added in exactly the reverse of the order they must run in, so a loop that
    // simply ran them as added would fail the test.
    loop->AddStep(FramePhase::EndOfFrame, note("end"));
    loop->AddStep(FramePhase::RenderOverlay, note("overlay"));
    loop->AddStep(FramePhase::RenderUI, note("ui"));
    loop->AddStep(FramePhase::Procedure, note("procedure"));
    loop->AddStep(FramePhase::Events, note("events"));
    loop->AddStep(FramePhase::Input, note("input"));
    loop->RunFrame();
    // The world's own work lies between the steps: components update after the procedure step,
    // then routines waiting for the next frame resume, and both come before the UI. Routines
    // waiting for the end of the frame resume before the EndOfFrame steps.
    EXPECT_EQ(j, (Journal{"input", "events", "procedure", "update", "routine", "ui", "overlay",
                          "end-of-frame routine", "end"}));
    EXPECT_FLOAT_EQ(seen, 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(world->DeltaTime(), 1.0f / 30.0f);
    EXPECT_EQ(World::Current(), world.get());
    EXPECT_EQ(Engine::Input::Input::Current(), &loop->GetInput());
}

// A headless loop is held to the frame rate only when paced; its game time stays the fixed step.
TEST_F(FrameLoopTest, AHeadlessLoopIsPacedOnlyWhenAskedTo) {
    EXPECT_FALSE(loop->PacedInRealTime());
    Engine::Platform::LoopOptions options;
    options.headless = true;
    options.paceHeadless = true;
    World other;
    // A second loop on the same window, with a world of its own; the fixture's loop stays as the
    // unpaced one to compare with. Being declared after its world, it is destroyed before it.
    FrameLoop paced(*window, other, options);
    EXPECT_TRUE(paced.PacedInRealTime());
    float seen = 0;
    paced.AddStep(FramePhase::Procedure, [&seen](FrameContext& ctx) { seen = ctx.deltaTime; });
    paced.RunFrame();
    // Pacing changes how long a frame takes in real time, not the delta the steps are given.
    EXPECT_FLOAT_EQ(seen, FrameLoop::HeadlessDelta);
}

TEST_F(FrameLoopTest, InjectedTapInTheInputStepReachesTheSameFrame) {
    std::vector<Engine::Input::TouchPhase> phases;
    int frame = 0;
    // Input steps run before the procedure step, so a touch injected here is seen by the procedure
    // step of the same frame: down in the first frame, up in the second.
    loop->AddStep(FramePhase::Input, [&](FrameContext& ctx) {
        if (frame == 0) ctx.input.InjectTouchDown({100, 100});
        if (frame == 1) ctx.input.InjectTouchUp();
        ++frame;
    });
    loop->AddStep(FramePhase::Procedure, [&](FrameContext& ctx) {
        if (ctx.input.TouchCount() > 0) phases.push_back(ctx.input.GetTouch(0).phase);
    });
    // The third frame injects nothing. It adds no phase to the list, which shows that an ended
    // touch is gone one frame later.
    for (int i = 0; i < 3; ++i)
        loop->RunFrame();
    EXPECT_EQ(phases, (std::vector{Engine::Input::TouchPhase::Began, Engine::Input::TouchPhase::Ended}));
}

// The automation driver's path: a tap at a logical canvas point, injected in the input step,
// read by the procedure step, cast through the main camera onto a collider.
TEST_F(FrameLoopTest, InjectedTapAtACanvasPointHitsTheColliderUnderIt) {
    GameObject& eye = world->CreateObject("Main Camera");
    eye.SetLocalPosition({1, 0, -10});
    eye.AddComponent<Engine::Render::Camera>();
    GameObject& shop = world->CreateObject("computer");
    shop.SetLocalPosition({2, 1});
    // The points are relative to the object, so with the object at (2, 1) the square covers world
    // x 2 to 3 and y 1 to 2.
    shop.AddComponent<Engine::Physics2D::PolygonCollider2D>().SetPoints({{0, 0}, {1, 0}, {1, 1}, {0, 1}});

    const auto canvas = window->Canvas();
    // World (2.5, 1.5) with the camera at x = 1: screen (640 + 150, 360 + 150), canvas y = 720 - 510.
    const Vector2 onShop{790, 210}, beside{790, 400};
    std::vector<std::string> hits;
    Vector2 at = onShop;
    int frame = 0;
    // Even frames press and odd ones release, so a whole tap takes two calls of RunFrame. The
    // point is captured by reference, which lets the test move it between taps.
    loop->AddStep(FramePhase::Input, [&](FrameContext& ctx) {
        if (frame % 2 == 0)
            ctx.input.InjectTouchDown(canvas.LogicalToScreen(at));
        else
            ctx.input.InjectTouchUp();
        ++frame;
    });
    loop->AddStep(FramePhase::Procedure, [&](FrameContext& ctx) {
        // Acting on the release alone gives one entry per tap; the frame with the press is passed
        // over.
        if (ctx.input.TouchCount() == 0 || ctx.input.GetTouch(0).phase != Engine::Input::TouchPhase::Ended)
            return;
        const Vector2 p = ctx.input.GetTouch(0).position;
        const auto ray = Engine::Render::Camera::Main()->ScreenPointToRay({p.x, p.y, 0});
        auto hit = Engine::Physics2D::Physics2D::Raycast(ray.origin.XY(), ray.direction.XY());
        // A ray that meets nothing gives a hit that tests false, and its object is not asked for.
        hits.push_back(hit ? hit.Object()->Name() : "nothing");
    });
    loop->RunFrame();
    loop->RunFrame();
    // Canvas y 400 is screen y 720 - 400 = 320, which is world y (320 - 360) / 100 = -0.4. That is
    // below the collider's lower edge at 1, so the second tap finds nothing.
    at = beside;
    loop->RunFrame();
    loop->RunFrame();
    EXPECT_EQ(hits, (std::vector<std::string>{"computer", "nothing"}));
}

TEST_F(FrameLoopTest, QuitEndsRunWithItsCode) {
    // Frames are numbered from 1. The frame that asks to quit is finished and counted, and no
    // fourth one starts, so the count is 3 as well as the exit code.
    loop->AddStep(FramePhase::Procedure, [](FrameContext& ctx) {
        if (ctx.frame == 3) ctx.loop.RequestQuit(3);
    });
    EXPECT_EQ(loop->Run(), 3);
    EXPECT_EQ(loop->FrameCount(), 3u);
}

// The frame in which the game is asked to quit is not drawn, since the window goes away at its
// end; a screenshot asked for in it is still taken.
TEST_F(FrameLoopTest, TheFrameThatQuitsIsDrawnOnlyForAScreenshotWaitingForIt) {
    const fs::path shot = TempFolder("quit") / "last.png";
    for (const bool screenshot : {false, true}) {
        SCOPED_TRACE(screenshot ? "a screenshot waits" : "no screenshot");
        // SetUp has already opened a loop, and the first pass leaves one that has quit. Each pass
        // starts from a new one, so that frame numbers begin at 1 again.
        loop.reset();
        world.reset();
        window.reset();
        ASSERT_NO_FATAL_FAILURE(OpenHeadlessLoop());
        std::vector<std::uint64_t> drawn;
        bool saved = false;
        loop->AddStep(FramePhase::RenderUI, [&drawn](FrameContext& ctx) { drawn.push_back(ctx.frame); });
        // The request is made in the input step, ahead of the drawing phases of the same frame, so
        // the loop can still decide whether to draw frame 2.
        loop->AddStep(FramePhase::Input, [&](FrameContext& ctx) {
            if (ctx.frame != 2) return;
            if (screenshot)
                ctx.loop.RequestScreenshot(shot.string(),
                                           [&saved](bool ok, const std::string&) { saved = ok; });
            ctx.loop.RequestQuit(0);
        });
        EXPECT_EQ(loop->Run(), 0);
        EXPECT_EQ(loop->FrameCount(), 2u);
        // The RenderUI step stands for drawing: it runs in frame 2 when a screenshot waits and is
        // skipped otherwise. The frame count is 2 in both cases.
        EXPECT_EQ(drawn, screenshot ? (std::vector<std::uint64_t>{1, 2}) : (std::vector<std::uint64_t>{1}));
        EXPECT_EQ(saved, screenshot);
    }
}

TEST_F(FrameLoopTest, SpritesFromATemplateDrawInSortingOrderIntoAHeadlessScreenshot) {
    const fs::path dir = TempFolder("sprites");
    // At 100 pixels per unit the red and green pictures are one unit wide and the blue one half a
    // unit.
    WritePng(dir / "red.png", 100, {220, 30, 30, 255});
    WritePng(dir / "green.png", 100, {30, 200, 60, 255});
    WritePng(dir / "blue.png", 50, {40, 60, 230, 255});
    loop->GetRenderer().Textures().SetBaseFolder(dir.string());

    ComponentFactory factory;
    // The component types have to be registered before parsing, since the template names them by
    // their type string. "Top" stands before "Under" in the template, so green can cover red only
    // through its higher sortingOrder. "Wide" is 50 pixels scaled by 4 and 2, thus 200 by 100
    // pixels around pixel (340, 560).
    Engine::Platform::RegisterPlatformComponents(factory);
    auto scene = TemplateLoader(factory).Parse(R"({
        "name": "TestScene",
        "children": [
            { "name": "Main Camera", "position": [0, 0, -10],
              "components": [ { "type": "Camera", "properties": { "background": [0.1, 0.1, 0.2] } } ] },
            { "name": "Top", "position": [0.5, 0.5],
              "components": [ { "type": "SpriteRenderer", "properties": { "sprite": "green.png", "sortingOrder": 1 } } ] },
            { "name": "Under", "position": [0, 0],
              "components": [ { "type": "SpriteRenderer", "properties": { "sprite": "red.png" } } ] },
            { "name": "Wide", "position": [-3, -2], "scale": [4, 2],
              "components": [ { "type": "SpriteRenderer",
                                "properties": { "sprite": "blue.png", "sortingOrder": -1, "color": [1, 1, 1, 0.5] } } ] },
            { "name": "Missing",
              "components": [ { "type": "SpriteRenderer", "properties": { "sprite": "nope.png" } } ] }
        ]
    })",
                                               "test.qscene");
    ASSERT_TRUE(scene) << scene.error;
    world->AddRoot(std::move(scene.root));

    const fs::path shot = dir / "shot.png";
    bool saved = false;
    // The request is only queued here; the picture is written and the callback called during the
    // next RunFrame.
    loop->RequestScreenshot(shot.string(), [&](bool ok, const std::string&) { saved = ok; });
    loop->RunFrame();
    ASSERT_TRUE(saved);
    EXPECT_EQ(loop->GetRenderer().DrawCount(), 3u) << "the missing picture draws nothing";

    SDL_Surface* raw = IMG_Load(shot.string().c_str());
    ASSERT_NE(raw, nullptr);
    // The loaded PNG may come in another pixel format, and PixelAt needs 32 bits per pixel. The
    // conversion makes a new surface, so both have to be freed.
    SDL_Surface* img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(raw);
    EXPECT_EQ(img->w, 1280);
    EXPECT_EQ(img->h, 720);
    // Positions are picture pixels from the upper left corner. Red covers x 590 to 690 and y 310
    // to 410, green x 640 to 740 and y 260 to 360, so (660, 340) lies in both while (600, 400) and
    // (730, 270) lie in one each.
    struct Probe {
        const char* what;
        int x, y;
        SDL_Color want;
    };
    // Canvas y is down: world (0, 0) is pixel (640, 360); 100 pixels per unit.
    const Probe probes[] = {
        {"red only (lower left of the red square)", 600, 400, {220, 30, 30, 255}},
        {"green over red (overlap)", 660, 340, {30, 200, 60, 255}},
        {"green only", 730, 270, {30, 200, 60, 255}},
        {"background", 1200, 50, {26, 26, 51, 255}},
        {"half-transparent blue over the background", 340, 560, {33, 43, 140, 255}},
    };
    // The tolerance of 3 takes up rounding in the blending. For the half-transparent blue, red is
    // 0.5 * 40 + 0.5 * 25.5 = 32.75, near the 33 expected.
    for (const Probe& p : probes) {
        const SDL_Color c = PixelAt(img, p.x, p.y);
        EXPECT_NEAR(c.r, p.want.r, 3) << p.what;
        EXPECT_NEAR(c.g, p.want.g, 3) << p.what;
        EXPECT_NEAR(c.b, p.want.b, 3) << p.what;
    }
    SDL_FreeSurface(img);
    // With the variable set to a file path, the picture is kept there for looking at, replacing an
    // earlier one.
    if (const char* keep = std::getenv("QUILLARA_KEEP_SCREENSHOT"))
        fs::copy_file(shot, keep, fs::copy_options::overwrite_existing);
}

} // namespace
