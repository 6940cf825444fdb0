// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's pictures come from. The pictures decoded while the window opens are ones the
// main menu's first frame draws, and they decode from the start-up assets: a layout that stopped
// showing one would leave a decoding nobody takes. Once the resource service is initialised the
// pictures come from it, unless the start-up assets are the very files it gives.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Engine/Render/TextureCache.h"
#include "GamePictures.h"
#include "StartupAssets.h"

namespace {

std::string ReadSource(const std::string& path) {
    std::ifstream in(std::string(QUILLARA_SOURCE_DIR) + "/" + path);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(GamePictures, TheEarlyPicturesAreTheMainMenusAndDecodeFromTheStartupAssets) {
    const std::string layout = ReadSource("Assets/Game/UI/UIForm/MainUI.qobj");
    ASSERT_FALSE(layout.empty());
    std::string error;
    auto assets = Quillara::StartupAssets::OpenProject(QUILLARA_SOURCE_DIR, error);
    ASSERT_NE(assets, nullptr) << error;
    auto early = Quillara::GamePictures::DecodeEarly(*assets);
    ASSERT_EQ(early.full.size(), Quillara::GamePictures::EarlyPictures().size());
    ASSERT_FALSE(early.full.empty());
    for (auto& picture : early.full) {
        SCOPED_TRACE(picture.path);
        EXPECT_NE(layout.find('"' + picture.path + '"'), std::string::npos);
        const auto size = picture.ahead.size.get();
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, 1280);
        EXPECT_EQ(size->height, 720);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size->width) * size->height);
        picture.ahead.room.set_value({pixels.data(), size->width * 4});
        const auto written = picture.ahead.written.get();
        EXPECT_TRUE(written.ok);
        EXPECT_TRUE(written.opaque);
    }
}

// The loading screen (in the game scene) and the main menu draw every one of them in their
// first frames, and each decodes.
TEST(GamePictures, TheFirstScreensPicturesAreDrawnThereAndDecodeFromTheStartupAssets) {
    const std::string layouts =
        ReadSource("Assets/Game/Scene/Game.qobj") + ReadSource("Assets/Game/UI/UIForm/MainUI.qobj");
    std::string error;
    auto assets = Quillara::StartupAssets::OpenProject(QUILLARA_SOURCE_DIR, error);
    ASSERT_NE(assets, nullptr) << error;
    auto early = Quillara::GamePictures::DecodeEarly(*assets);
    ASSERT_NE(early.small, nullptr);
    ASSERT_FALSE(Quillara::GamePictures::FirstScreenPictures().empty());
    for (const std::string& path : Quillara::GamePictures::FirstScreenPictures()) {
        SCOPED_TRACE(path);
        EXPECT_NE(layouts.find('"' + path + '"'), std::string::npos);
        ASSERT_TRUE(early.small->Holds(path));
        const auto surface = early.small->Take(path);
        ASSERT_NE(surface, nullptr);
        EXPECT_GT(surface->w, 0);
        EXPECT_FALSE(early.small->Holds(path));
    }
}

TEST(GamePictures, TheResourceServiceGivesThePicturesOnceReadyUnlessTheStartupAssetsAreCurrent) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    ASSERT_TRUE(target && renderer) << SDL_GetError();
    std::string error;
    auto assets = Quillara::StartupAssets::OpenProject(QUILLARA_SOURCE_DIR, error);
    ASSERT_NE(assets, nullptr) << error;
    struct Case {
        bool ready;
        bool startupIsCurrent;
        int loads; // pictures asked of the resource service
    };
    for (const Case c : {Case{false, false, 0}, Case{true, false, 1}, Case{true, true, 0}}) {
        SCOPED_TRACE(std::string(c.ready ? "ready" : "not ready") + (c.startupIsCurrent ? ", current" : ""));
        int loads = 0;
        Engine::Render::TextureCache textures(renderer);
        {
            Quillara::GamePictures pictures(
                textures, *assets, [&c] { return c.ready; },
                [&](const std::string& path, std::string& why) {
                    ++loads;
                    return assets->Read(path, why);
                },
                c.startupIsCurrent);
            EXPECT_NE(textures.Get("Assets/Game/Art/button.png"), nullptr);
        }
        EXPECT_EQ(loads, c.loads);
        textures.Clear();
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

} // namespace
