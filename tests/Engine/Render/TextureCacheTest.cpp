// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures decoded ahead of their first frame, on a thread, straight into the texture the cache
// makes for them or into a surface it makes one from: the very pixels the usual path draws; a
// decoding that came to nothing leaves the picture to the byte source, a texture put under the
// path wins over it, and a cache that goes (or forgets the picture) before handing its texture
// over does not wait for ever.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Render/DecodeAhead.h"
#include "Engine/Render/ImageBatch.h"
#include "Engine/Render/TextureCache.h"

namespace {

using Engine::Render::DecodeAhead;
using Engine::Render::ImageBatch;
using Engine::Render::TextureCache;

const std::string BackdropPath = "Assets/Game/Art/menu_backdrop.qoi";

std::vector<std::uint8_t> ReadArt(const char* name) {
    std::ifstream in(std::string(QUILLARA_ART_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class TextureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
        ASSERT_TRUE(target && renderer) << SDL_GetError();
        bytes = std::make_shared<const std::vector<std::uint8_t>>(ReadArt("menu_backdrop.qoi"));
        ASSERT_GT(bytes->size(), 100u);
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
    }
    // A cache whose byte source counts the reads and gives `given` (the backdrop when none).
    std::unique_ptr<TextureCache> Cache(DecodeAhead::Bytes given = nullptr) {
        auto cache = std::make_unique<TextureCache>(renderer);
        cache->SetByteSource([this, given = given ? given : bytes](
                                 const std::string&) -> std::optional<std::vector<std::uint8_t>> {
            ++reads;
            return *given;
        });
        return cache;
    }
    DecodeAhead Ahead() {
        return DecodeAhead::Start([b = bytes] { return b; });
    }
    // The canvas after drawing the texture over the whole of it.
    std::vector<Uint32> Drawn(Engine::Render::Texture& texture) {
        SDL_SetRenderDrawColor(renderer, 255, 0, 255, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture.Sdl(), nullptr, nullptr);
        SDL_RenderFlush(renderer);
        std::vector<Uint32> pixels(static_cast<std::size_t>(target->w) * target->h);
        for (int y = 0; y < target->h; ++y)
            std::memcpy(&pixels[static_cast<std::size_t>(y) * target->w],
                        static_cast<const Uint8*>(target->pixels) + y * target->pitch,
                        static_cast<std::size_t>(target->w) * 4);
        return pixels;
    }

    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    DecodeAhead::Bytes bytes;
    int reads = 0;
};

TEST_F(TextureCacheTest, APictureDecodedAheadDrawsAsTheOneReadWhenFirstDrawn) {
    auto usual = Cache();
    auto* read = usual->Get(BackdropPath);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(reads, 1);
    const auto expected = Drawn(*read);

    // Its texture made (and handed over) early, or all of it at the first Get.
    for (const bool roomFirst : {true, false}) {
        SCOPED_TRACE(roomFirst ? "room made early" : "all at the first Get");
        reads = 0;
        auto ahead = Cache();
        ahead->Expect(BackdropPath, Ahead());
        if (roomFirst) ahead->MakeRoomForExpected();
        EXPECT_EQ(ahead->Size(), 0u);
        auto* decoded = ahead->Get(BackdropPath);
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(reads, 0);
        EXPECT_EQ(ahead->Get(BackdropPath), decoded);
        EXPECT_EQ(decoded->Width(), read->Width());
        EXPECT_EQ(decoded->Height(), read->Height());
        EXPECT_EQ(decoded->Opaque(), read->Opaque());
        EXPECT_EQ(decoded->OpaqueInside().w, read->OpaqueInside().w);
        EXPECT_EQ(decoded->OpaqueInside().h, read->OpaqueInside().h);
        EXPECT_TRUE(Drawn(*decoded) == expected);
    }
}

TEST_F(TextureCacheTest, ADecodingThatCameToNothingLeavesThePictureToTheSource) {
    const auto png = std::make_shared<const std::vector<std::uint8_t>>(ReadArt("button.png"));
    const auto cut = std::make_shared<const std::vector<std::uint8_t>>(bytes->begin(), bytes->begin() + 4000);
    struct Case {
        const char* name;
        DecodeAhead::Read read;
    };
    const std::vector<Case> cases{
        {"nothing read", [] { return DecodeAhead::Bytes(); }},
        {"not QOI", [png] { return png; }},
        {"cut short", [cut] { return cut; }},
        {"a read that threw", []() -> DecodeAhead::Bytes { throw std::runtime_error("no"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reads = 0;
        auto cache = Cache();
        cache->Expect(BackdropPath, DecodeAhead::Start(c.read));
        cache->MakeRoomForExpected();
        auto* texture = cache->Get(BackdropPath);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), 1280);
        EXPECT_EQ(reads, 1);
    }
}

TEST_F(TextureCacheTest, APutTextureWinsAndAForgottenPictureIsNotWaitedForEver) {
    auto cache = Cache();
    cache->Expect(BackdropPath, Ahead());
    auto* put = cache->Put(BackdropPath,
                           Engine::Render::Texture::FromImageBytes(renderer, bytes->data(), bytes->size()));
    ASSERT_NE(put, nullptr);
    EXPECT_EQ(cache->Get(BackdropPath), put);

    // Cleared while the thread writes into its texture, and gone before any texture was made.
    cache->Expect("Assets/other.qoi", Ahead());
    cache->MakeRoomForExpected();
    cache->Clear();
    reads = 0;
    EXPECT_NE(cache->Get("Assets/other.qoi"), nullptr);
    EXPECT_EQ(reads, 1);
    {
        auto gone = Cache();
        gone->Expect(BackdropPath, Ahead());
    }
}

TEST_F(TextureCacheTest, APictureOfABatchDrawsAsTheOneReadAndOneThatCameToNothingIsReadAsUsual) {
    const auto png = std::make_shared<const std::vector<std::uint8_t>>(ReadArt("button.png"));
    const auto cut = std::make_shared<const std::vector<std::uint8_t>>(png->begin(), png->begin() + 40);
    auto usual = Cache(png);
    auto* read = usual->Get("button.png");
    ASSERT_NE(read, nullptr);
    const auto expected = Drawn(*read);

    // Each path's bytes on the batch's thread; the usual source always gives the PNG.
    const std::map<std::string, ImageBatch::Bytes> given{
        {"button.png", png}, {"backdrop.qoi", bytes}, {"cut.png", cut}, {"nothing.png", nullptr}};
    std::vector<std::string> paths;
    for (const auto& [path, b] : given)
        paths.push_back(path);
    paths.push_back("threw.png");
    auto cache = Cache(png);
    cache->Expect(std::make_unique<ImageBatch>(paths, [&given](const std::string& path) {
        auto found = given.find(path);
        if (found == given.end()) throw std::runtime_error("no");
        return found->second;
    }));
    reads = 0;
    auto* decoded = cache->Get("button.png");
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(cache->Get("button.png"), decoded);
    EXPECT_EQ(decoded->Opaque(), read->Opaque());
    EXPECT_EQ(decoded->OpaqueInside().w, read->OpaqueInside().w);
    EXPECT_EQ(decoded->PlainInside().w, read->PlainInside().w);
    EXPECT_TRUE(Drawn(*decoded) == expected);
    // A QOI picture is left to the usual path, as is one that could not be read or decoded.
    for (const char* path : {"backdrop.qoi", "cut.png", "nothing.png", "threw.png"}) {
        SCOPED_TRACE(path);
        reads = 0;
        EXPECT_NE(cache->Get(path), nullptr);
        EXPECT_EQ(reads, 1);
    }
}

TEST_F(TextureCacheTest, ABatchIsNotWaitedForEverWhenItsCacheGoesFirst) {
    const auto png = std::make_shared<const std::vector<std::uint8_t>>(ReadArt("button.png"));
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto slowRead = [png, released](const std::string&) {
        released.wait();
        return png;
    };
    {
        auto cache = Cache();
        cache->Expect(std::make_unique<ImageBatch>(std::vector<std::string>{"a.png", "b.png"}, slowRead));
        release.set_value(); // the first read goes on; the second is skipped as the cache goes
    }
    auto cache = Cache();
    cache->Expect(std::make_unique<ImageBatch>(std::vector<std::string>{"a.png"},
                                               [png](const std::string&) { return png; }));
    cache->Clear();
    reads = 0;
    EXPECT_NE(cache->Get("a.png"), nullptr);
    EXPECT_EQ(reads, 1);
}

} // namespace
