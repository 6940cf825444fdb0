// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Platform/FrameLoop.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/World.h"
#include "Support/HeadlessLoop.h"

namespace {

using namespace Engine::Scene;

// A sprite keeps the texture it looked up by path; the cache may free that texture when a new one
// is put under the same path or when it is cleared. Under AddressSanitizer a kept stale pointer
// is a use-after-free at the next draw.
class TextureReplaced : public ::testing::Test, protected Tests::HeadlessLoop {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenHeadlessLoop());
        GameObject& eye = world->CreateObject("Main Camera");
        eye.SetLocalPosition({0, 0, -10});
        eye.AddComponent<Engine::Render::Camera>();
        GameObject& o = world->CreateObject("picture");
        sprite = &o.AddComponent<Engine::Render::SpriteRenderer>();
        sprite->SetSprite("made.png");
        sprite->SetSize(Vector2{4, 4});
    }
    void TearDown() override {
        loop.reset();
        world.reset();
        window.reset();
    }
    std::unique_ptr<Engine::Render::Texture> Solid(Uint8 r, Uint8 g, Uint8 b) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
        auto texture = Engine::Render::Texture::FromSurface(window->SdlRenderer(), surface);
        SDL_FreeSurface(surface);
        return texture;
    }
    // The canvas pixel at the centre, where the sprite lies.
    Uint32 Centre() {
        loop->RunFrame();
        Uint32 pixel = 0;
        const SDL_Rect at{640, 360, 1, 1};
        SDL_RenderReadPixels(window->SdlRenderer(), &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        return pixel & 0xFFFFFFu;
    }
    Engine::Render::TextureCache& Textures() { return loop->GetRenderer().Textures(); }

    Engine::Render::SpriteRenderer* sprite = nullptr;
};

TEST_F(TextureReplaced, ASpriteDrawsTheTextureNowUnderItsPath) {
    Textures().Put("made.png", Solid(255, 0, 0));
    EXPECT_EQ(Centre(), 0xFF0000u);

    Engine::Render::Texture* blue = Textures().Put("made.png", Solid(0, 0, 255));
    EXPECT_EQ(Centre(), 0x0000FFu);
    EXPECT_EQ(sprite->CurrentTexture(), blue);
}

TEST_F(TextureReplaced, AClearedCacheIsLookedUpAgainAndRedrawnWhenFramesAreSkipped) {
    loop->SetSkipUnchangedFrames(true);
    Textures().Put("made.png", Solid(0, 255, 0));
    EXPECT_EQ(Centre(), 0x00FF00u);
    const auto drawn = loop->DrawnFrames();

    Textures().Clear();
    Textures().Put("made.png", Solid(255, 255, 0));
    EXPECT_EQ(Centre(), 0xFFFF00u);
    EXPECT_GT(loop->DrawnFrames(), drawn) << "a frame changed only by the cache must still be drawn";
}

} // namespace
