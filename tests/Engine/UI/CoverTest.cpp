// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Platform/FrameLoop.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIFrameHooks.h"
#include "Engine/UI/UISystem.h"
#include "Support/HeadlessLoop.h"

namespace {

using namespace Engine::Scene;
using Engine::UI::Image;
using Engine::UI::Rect;

// The house's pictures in a running frame loop with a screen over them: a translucent bar and a
// window whose picture is opaque inside a see-through rim, or a plain opaque colour.
class Cover : public ::testing::Test, protected Tests::HeadlessLoop {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenHeadlessLoop());
        loop->GetRenderer().Textures().SetBaseFolder(QUILLARA_ART_DIR);
        Engine::UI::UIFrameHooks::Install(*loop);
        GameObject& eye = world->CreateObject("Main Camera");
        eye.SetLocalPosition({0.3f, 0.1f, -10});
        eye.AddComponent<Engine::Render::Camera>().SetPixelsPerUnit(62.5f);
        Add("walls.png", {0, 0}, 0);
        for (int i = 0; i < 6; ++i)
            Add("floor_tile.png", {-7.5f + 2.9f * static_cast<float>(i), -4.2f}, 1);
        Add("computer.png", {5.1f, -1.3f}, 2);
        canvas = &world->CreateObject("Canvas");
        canvas->AddComponent<Engine::UI::RectTransform>().Stretch();
        canvas->AddComponent<Engine::UI::Canvas>();
        Element("Bar", {0, 0, 1280, 90}).color = {0.1f, 0.2f, 0.3f, 0.6f};
    }
    void TearDown() override {
        loop.reset();
        world.reset();
        window.reset();
        if (panel) SDL_DestroyTexture(panel);
    }
    void Add(const char* picture, Vector2 at, int order) {
        GameObject& o = world->CreateObject(picture);
        o.SetLocalPosition({at.x, at.y, 0});
        auto& s = o.AddComponent<Engine::Render::SpriteRenderer>();
        s.SetSprite(picture);
        s.SetSortingOrder(order);
    }
    Image& Element(const char* name, Rect r) {
        GameObject& o = world->CreateObject(name, canvas);
        auto& rt = o.AddComponent<Engine::UI::RectTransform>();
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.pivot = {0, 0};
        rt.anchoredPosition = {r.x, r.y};
        rt.sizeDelta = {r.w, r.h};
        return o.AddComponent<Image>();
    }
    // A 48x48 panel: opaque, but for a see-through rim, 3 pixels wide (at the top `topRim`).
    static SDL_Surface* PanelPixels(int topRim = 3) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) {
                const bool rim = x < 3 || y < topRim || x > 44 || y > 44;
                static_cast<Uint32*>(s->pixels)[y * 48 + x] =
                    SDL_MapRGBA(s->format, Uint8(4 * x), Uint8(200 - y), 120, rim ? 90 : 255);
            }
        return s;
    }
    Image& Window(Rect r) {
        SDL_Surface* s = PanelPixels();
        panel = SDL_CreateTextureFromSurface(window->SdlRenderer(), s);
        SDL_FreeSurface(s);
        Image& image = Element("Window", r);
        image.SetSprite(Engine::UI::Sprite{panel, 0, 0, 48, 48, {12, 12, 12, 12}});
        image.type = Image::Type::Sliced;
        return image;
    }
    std::vector<Uint8> Frame() {
        loop->RunFrame();
        std::vector<Uint8> pixels(1280 * 720 * 4);
        SDL_RenderReadPixels(window->SdlRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             1280 * 4);
        return pixels;
    }
    // Frames with the world drawn only around the cover look like frames with all of it drawn.
    void ExpectSameWithAndWithoutCover(bool covers) {
        Frame();
        Frame();
        const auto around = Frame();
        Rect cover;
        EXPECT_EQ(Engine::UI::UISystem::Of(*world).OpaqueCover(1.0f, cover), covers);
        ExpectAlikeDrawnWhole(around);
    }
    // The next frame drawn without the cover looks like `around`, drawn with it.
    void ExpectAlikeDrawnWhole(const std::vector<Uint8>& around) {
        loop->GetRenderer().SetCoverSource({});
        const auto whole = Frame();
        std::size_t off = 0;
        for (std::size_t i = 0; i < whole.size(); ++i)
            off += std::abs(int(whole[i]) - int(around[i])) > 2;
        EXPECT_LT(off, whole.size() / 2000) << off << " channels differ";
    }

    GameObject* canvas = nullptr;
    SDL_Texture* panel = nullptr;
};

TEST_F(Cover, AnOpaqueWindowHidesTheHouseBehindItOnly) {
    Window({40.5f, 96.25f, 1200.0f, 612.0f});
    ExpectSameWithAndWithoutCover(true);
}

TEST_F(Cover, AnOpaqueColourHidesTheHouseBehindIt) {
    Element("Fill", {100.0f, 50.0f, 900.0f, 600.0f}).color = {0.9f, 0.8f, 0.7f, 1.0f};
    ExpectSameWithAndWithoutCover(true);
}

// A window whose picture is known to be opaque inside its rim covers the house from its first
// frame, before it has any copy to draw from, up to its rim (its borders' opaque part included),
// and the house drawn around it looks the same.
TEST_F(Cover, AWindowKnownOpaqueInsideCoversFromItsFirstFrame) {
    SDL_Surface* s = PanelPixels(5);
    auto texture = Engine::Render::Texture::FromSurface(window->SdlRenderer(), s);
    SDL_FreeSurface(s);
    ASSERT_TRUE(texture);
    const auto& inside = texture->OpaqueInside();
    EXPECT_EQ(std::vector<int>({inside.x, inside.y, inside.w, inside.h}), std::vector<int>({3, 5, 42, 40}));
    const Rect r{40.5f, 96.25f, 1200.0f, 612.0f};
    Image& image = Element("Window", r);
    Engine::UI::Sprite sprite{texture->Sdl(), 0, 0, 48, 48, {12, 12, 12, 12}};
    std::copy_n(std::vector<int>({inside.x, inside.y, inside.w, inside.h}).begin(), 4, sprite.opaqueInside);
    image.SetSprite(sprite);
    image.type = Image::Type::Sliced;
    Rect cover;
    ASSERT_TRUE(Engine::UI::UISystem::Of(*world).OpaqueCover(1.0f, cover));
    EXPECT_TRUE(cover.x <= r.x + 4.5f && cover.XMax() >= r.XMax() - 4.5f && cover.y <= r.y + 6.5f &&
                cover.YMax() >= r.YMax() - 4.5f)
        << cover.x << "," << cover.y << " " << cover.w << "x" << cover.h;
    const auto around = Frame();
    EXPECT_FALSE(image.HasScaledCopy());
    ExpectAlikeDrawnWhole(around);
}

// A faded window, or one half off the canvas, is no cover: the house shows through or beside it.
TEST_F(Cover, FadedOrSmallWindowsHideNothing) {
    Window({40.0f, 96.0f, 1200.0f, 612.0f}).color = {1.0f, 1.0f, 1.0f, 0.8f};
    Element("Small", {10.0f, 10.0f, 300.0f, 200.0f}).color = {0.9f, 0.8f, 0.7f, 1.0f};
    ExpectSameWithAndWithoutCover(false);
}

} // namespace
