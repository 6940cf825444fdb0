// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Event/EventService.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIFrameHooks.h"
#include "Support/HeadlessLoop.h"

namespace {

using namespace Engine::Scene;

class OpenPanelEvent final : public Engine::Event::Pooled<OpenPanelEvent> {
  public:
    static OpenPanelEvent* Creat() { return Acquire(); }
    void Clear() override {}
};

// Shows its panel when the event arrives, as a form opened by an event does.
struct PanelOpener {
    GameObject* panel = nullptr;
    void OnOpen(Engine::Event::Sender, OpenPanelEvent&) { panel->SetActive(true); }
};

// A windowed loop that skips unchanged frames, over a camera with a sprite and a canvas with a
// label, an image and a hidden panel. Every change must be drawn: after each, the picture on
// screen is the one a loop drawing every frame shows.
class RedrawOnChange : public ::testing::Test, protected Tests::HeadlessLoop {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenHeadlessLoop());
        loop->SetSkipUnchangedFrames(true);
        Engine::UI::UIFrameHooks::Install(*loop);
        loop->AddStep(Engine::Platform::FramePhase::Events, [this](auto&) { events.Update(); });

        GameObject& eye = world->CreateObject("Main Camera");
        eye.SetLocalPosition({0, 0, -10});
        eye.AddComponent<Engine::Render::Camera>().SetBackground({20, 30, 40, 255});
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 50, 50, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 60, 60, 255));
        picture = Engine::Render::Texture::FromSurface(window->SdlRenderer(), s);
        SDL_FreeSurface(s);
        spriteObject = &world->CreateObject("Sprite");
        spriteObject->AddComponent<Engine::Render::SpriteRenderer>().SetTexture(picture.get());

        GameObject& canvas = world->CreateObject("Canvas");
        canvas.AddComponent<Engine::UI::RectTransform>().Stretch();
        canvas.AddComponent<Engine::UI::Canvas>();
        group = &canvas.AddComponent<Engine::UI::CanvasGroup>();
        label = &Element("Text", canvas, {100, 100, 500, 60}).AddComponent<Engine::UI::Label>();
        label->SetText("蚂蚁变化");
        image = &Element("Image", canvas, {100, 300, 200, 100}).AddComponent<Engine::UI::Image>();
        panel = &Element("Panel", canvas, {700, 300, 300, 200});
        panel->AddComponent<Engine::UI::Image>().color = {0.2f, 0.7f, 0.3f, 1.0f};
        panel->SetActive(false);
        opener.panel = panel;
        events.Subscribe(&opener, &PanelOpener::OnOpen);
    }
    void TearDown() override {
        loop.reset();
        world.reset();
        picture.reset();
        window.reset();
    }
    GameObject& Element(const char* name, GameObject& parent, Engine::UI::Rect r) {
        GameObject& o = world->CreateObject(name, &parent);
        auto& rt = o.AddComponent<Engine::UI::RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.anchoredPosition = {r.x, r.y};
        rt.sizeDelta = {r.w, r.h};
        return o;
    }
    std::vector<Uint32> Screen() {
        std::vector<Uint32> pixels(1280 * 720);
        SDL_RenderReadPixels(window->SdlRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             1280 * 4);
        return pixels;
    }
    // Runs a frame; true when it was drawn. What is on screen must be what a full redraw shows.
    bool FrameShowsEverything(const char* what) {
        const auto before = loop->DrawnFrames();
        loop->RunFrame();
        const bool drawn = loop->DrawnFrames() > before;
        const auto shown = Screen();
        loop->SetSkipUnchangedFrames(false);
        loop->RunFrame();
        loop->SetSkipUnchangedFrames(true);
        EXPECT_TRUE(shown == Screen()) << what << ": the screen misses a change";
        return drawn;
    }

    std::unique_ptr<Engine::Render::Texture> picture;
    Engine::Event::EventService events;
    PanelOpener opener;
    GameObject* spriteObject = nullptr;
    GameObject* panel = nullptr;
    Engine::UI::CanvasGroup* group = nullptr;
    Engine::UI::Label* label = nullptr;
    Engine::UI::Image* image = nullptr;
};

TEST_F(RedrawOnChange, StillFramesAreSkippedAndEveryChangeIsDrawn) {
    for (int i = 0; i < 3; ++i)
        loop->RunFrame();
    const auto drawn = loop->DrawnFrames();
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(FrameShowsEverything("still"));
    EXPECT_EQ(loop->DrawnFrames(), drawn + 10) << "only the forced redraws drew";

    label->SetText("商店变化");
    EXPECT_TRUE(FrameShowsEverything("a label's new text"));
    label->color = {1.0f, 0.2f, 0.2f, 1.0f};
    EXPECT_TRUE(FrameShowsEverything("a label's colour"));
    image->color = {0.1f, 0.1f, 0.9f, 1.0f};
    EXPECT_TRUE(FrameShowsEverything("an image's colour"));

    // A fade's steps, one a frame (set here, so the check's own frame does not move it on).
    for (int i = 0; i <= 4; ++i) {
        group->SetAlpha(static_cast<float>(i) / 4.0f);
        EXPECT_TRUE(FrameShowsEverything("a fade step"));
    }
    EXPECT_FALSE(FrameShowsEverything("after the fade"));

    events.Fire(nullptr, OpenPanelEvent::Creat());
    EXPECT_TRUE(FrameShowsEverything("a panel opened by an event"));
    EXPECT_FALSE(FrameShowsEverything("the open panel, still"));

    spriteObject->SetLocalPosition({1.5f, 0.5f, 0});
    EXPECT_TRUE(FrameShowsEverything("a moved sprite"));
    Engine::Render::Camera::Main(*world)->Translate({0.5f, 0, 0});
    EXPECT_TRUE(FrameShowsEverything("a moved camera"));

    SDL_Event expose{};
    expose.type = SDL_WINDOWEVENT;
    expose.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&expose);
    EXPECT_TRUE(FrameShowsEverything("a window event"));
}

} // namespace
