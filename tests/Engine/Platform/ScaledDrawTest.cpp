// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Platform/FrameLoop.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/World.h"
#include "Support/HeadlessLoop.h"

namespace {

using namespace Engine::Scene;

// The house's own pictures at the house camera's scale (0.625): the walls, floor tiles, cabinet
// cells and the computer, one of them see-through and one mirrored.
class ScaledDraw : public ::testing::Test, protected Tests::HeadlessLoop {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenHeadlessLoop());
        loop->GetRenderer().Textures().SetBaseFolder(QUILLARA_ART_DIR);
        GameObject& eye = world->CreateObject("Main Camera");
        eye.SetLocalPosition({0.3f, 0.1f, -10});
        auto& camera = eye.AddComponent<Engine::Render::Camera>();
        camera.SetPixelsPerUnit(62.5f);
        Add("walls.png", {0, 0}, 0);
        for (int i = 0; i < 6; ++i)
            Add("floor_tile.png", {-7.5f + 2.9f * static_cast<float>(i), -4.2f}, 1);
        for (int i = 0; i < 12; ++i)
            Add("cabinet_cell.png",
                {-6.0f + 0.93f * static_cast<float>(i % 6), 1.1f - 0.85f * static_cast<float>(i / 6)}, 2);
        Add("computer.png", {5.1f, -1.3f}, 2).SetFlip(true, false);
        Add("computer.png", {3.0f, 2.0f}, 3).SetColor(Engine::Scene::Color::FromBytes(255, 255, 255, 128));
    }
    void TearDown() override {
        loop.reset();
        world.reset();
        window.reset();
    }
    Engine::Render::SpriteRenderer& Add(const char* picture, Vector2 at, int order) {
        GameObject& o = world->CreateObject(picture);
        o.SetLocalPosition({at.x, at.y, 0});
        auto& s = o.AddComponent<Engine::Render::SpriteRenderer>();
        s.SetSprite(picture);
        s.SetSortingOrder(order);
        return s;
    }
    std::vector<Uint8> Frame() {
        loop->RunFrame();
        SDL_Renderer* r = window->SdlRenderer();
        std::vector<Uint8> pixels(1280 * 720 * 4);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 1280 * 4);
        return pixels;
    }
};

// The first frame scales while drawing; later ones draw copies made at the drawn size. The two
// must look the same (the renderer's own scaler makes the copies; only the edges of pictures cut
// by the canvas border may round differently).
TEST_F(ScaledDraw, CopiesAtTheDrawnSizeLookLikeScalingWhileDrawing) {
    const auto scaledWhileDrawing = Frame();
    Frame();
    const auto fromCopies = Frame();
    auto* walls = loop->GetRenderer().Textures().Get("walls.png");
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->ScaledCopyCount(), 1u);
    EXPECT_FALSE(walls->Opaque());

    std::size_t off = 0, far = 0;
    for (std::size_t i = 0; i < fromCopies.size(); ++i) {
        const int d = std::abs(int(fromCopies[i]) - int(scaledWhileDrawing[i]));
        off += d > 2;
        far += d > 24;
    }
    EXPECT_LT(off, fromCopies.size() / 200) << "more than 0.5% of the channels differ";
    EXPECT_LT(far, fromCopies.size() / 1000);
}

// A zoom that changes the size every frame makes no copies; a picture held at one size gets one,
// and a picture seen at many sizes keeps only a few.
TEST_F(ScaledDraw, OnlySizesDrawnOnTwoFramesAreCopiedAndOnlyAFewAreKept) {
    auto* camera = Engine::Render::Camera::Main(*world);
    for (int i = 0; i < 10; ++i) {
        camera->SetPixelsPerUnit(50.0f + static_cast<float>(i));
        Frame();
    }
    auto* tile = loop->GetRenderer().Textures().Get("floor_tile.png");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->ScaledCopyCount(), 0u);
    Frame();
    EXPECT_EQ(tile->ScaledCopyCount(), 1u);
    EXPECT_LE(tile->ScaledCopyCount(), Engine::Render::Texture::MaxScaledSizes);
}

} // namespace
