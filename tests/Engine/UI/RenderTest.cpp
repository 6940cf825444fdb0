// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <SDL.h>
#include <memory>

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RenderTargets.h"
#include "Engine/UI/UISystem.h"

namespace {

using namespace Engine::UI;

Uint32 PixelAt(SDL_Surface* s, int x, int y) {
    return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}

RectTransform& Place(Engine::Scene::GameObject& o, Rect r) {
    auto& rt = o.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = {r.x, r.y};
    rt.sizeDelta = {r.w, r.h};
    return rt;
}

// A 16:10 output: the 1280x720 canvas is scaled by 1.5 and letterboxed 60 pixels down.
TEST(UIRender, DrawsOntoALetterboxedCanvasAndClipsToMasks) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1200, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(target && renderer);
    {
        Engine::Scene::World world;
        auto& root = world.CreateObject("Canvas");
        root.AddComponent<RectTransform>().Stretch();
        root.AddComponent<Canvas>();
        auto& box = world.CreateObject("Box", &root);
        Place(box, {100, 100, 200, 100});
        box.AddComponent<Image>().color = {1, 0, 0, 1};
        auto& mask = world.CreateObject("Mask", &root);
        Place(mask, {400, 100, 100, 100});
        mask.AddComponent<RectMask>();
        auto& inner = world.CreateObject("Inner", &mask);
        Place(inner, {0, 0, 300, 300});
        inner.AddComponent<Image>().color = {0, 0, 1, 1};

        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const int viewport[4] = {0, 60, 1920, 1080};
        UISystem::Of(world).Render(renderer, 1.5f, {0, 60}, viewport);
        EXPECT_EQ(PixelAt(target, 225, 60 + 225) & 0xffffff, 0xff0000u);
        EXPECT_EQ(PixelAt(target, 140, 60 + 140) & 0xffffff, 0u);
        EXPECT_EQ(PixelAt(target, 460 * 3 / 2, 60 + 150 * 3 / 2) & 0xffffff, 0x0000ffu);
        EXPECT_EQ(PixelAt(target, 520 * 3 / 2, 60 + 150 * 3 / 2) & 0xffffff, 0u); // clipped by the mask
        EXPECT_EQ(UISystem::Of(world).DrawnCount(), 2u);
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer, &clip);
        EXPECT_EQ(clip.y, 60); // the canvas clip is left as it was
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

} // namespace

namespace {

// The frame loop may destroy its renderer before the world: labels must not free their textures
// a second time.
TEST(UIRender, LabelsOutlivingTheirRendererDoNotFreeTexturesTwice) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(target && renderer);
    auto world = std::make_unique<Engine::Scene::World>();
    auto& root = world->CreateObject("Canvas");
    root.AddComponent<Engine::UI::RectTransform>().Stretch();
    root.AddComponent<Engine::UI::Canvas>();
    auto& text = world->CreateObject("Text", &root);
    text.AddComponent<Engine::UI::RectTransform>().Stretch();
    auto& label = text.AddComponent<Engine::UI::Label>();
    label.SetText("蚂蚁");
    Engine::UI::UISystem::Of(*world).Render(renderer);
    ASSERT_NE(label.CachedTexture(), nullptr);
    Engine::UI::RenderTargets::Forget(renderer);
    SDL_DestroyRenderer(renderer);
    world.reset(); // under AddressSanitizer a second free would fail here
    SDL_FreeSurface(target);
}

} // namespace

namespace {

// A frame starts from the camera's background inside the canvas and black bars outside it, whatever
// the last frame left, with or without bars.
TEST(UIRender, ACanvasStartsFromItsBackgroundWithBlackBarsOnlyOutsideIt) {
    struct Case {
        int w, h;
        bool bars;
    };
    for (Case c : {Case{1280, 720, false}, Case{1920, 1200, true}, Case{1000, 720, true}}) {
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_TRUE(target && renderer);
        SDL_FillRect(target, nullptr, 0xffffffffu); // what the last frame left
        Engine::Render::Letterbox box;
        box.Resize(c.w, c.h, c.w, c.h);
        {
            Engine::Render::Renderer canvas(renderer, box);
            canvas.BeginCanvas(Engine::Scene::Color{1.0f, 0.0f, 1.0f, 1.0f});
            canvas.EndCanvas();
        }
        const auto v = box.Viewport();
        const Uint32 background = PixelAt(target, v.x + v.w / 2, v.y + v.h / 2) & 0xffffff;
        EXPECT_EQ(background, 0xff00ffu) << c.w << "x" << c.h;
        EXPECT_EQ(PixelAt(target, 0, 0) & 0xffffff, c.bars ? 0u : background) << c.w << "x" << c.h;
        EXPECT_EQ(PixelAt(target, c.w - 1, c.h - 1) & 0xffffff, c.bars ? 0u : background)
            << c.w << "x" << c.h;
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
}

} // namespace
