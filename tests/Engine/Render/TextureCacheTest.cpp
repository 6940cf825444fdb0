// Pictures decoded ahead of their first frame, on a thread: the cache's first Get makes the texture
// from the decoded pixels, the very pixels the usual path draws; a decoding that came to nothing
// leaves the picture to the byte source, and a texture put under the path wins over it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Render/DecodedPicture.h"
#include "Engine/Render/TextureCache.h"

namespace {

using Engine::Render::DecodedPicture;
using Engine::Render::TextureCache;

const std::string BackdropPath = "Assets/Game/Art/menu_backdrop.qoi";

std::vector<std::uint8_t> Backdrop() {
    std::ifstream in(std::string(QUILLARA_ART_DIR) + "/menu_backdrop.qoi", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class TextureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
        ASSERT_TRUE(target && renderer) << SDL_GetError();
        bytes = Backdrop();
        ASSERT_GT(bytes.size(), 100u);
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
    }
    // A cache whose byte source counts the reads.
    std::unique_ptr<TextureCache> Cache() {
        auto cache = std::make_unique<TextureCache>(renderer);
        cache->SetByteSource([this](const std::string&) -> std::optional<std::vector<std::uint8_t>> {
            ++reads;
            return bytes;
        });
        return cache;
    }
    TextureCache::Decoding DecodeOnAThread() {
        return std::async(std::launch::async,
                          [this] { return DecodedPicture::FromBytes(bytes.data(), bytes.size()); });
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
    std::vector<std::uint8_t> bytes;
    int reads = 0;
};

TEST_F(TextureCacheTest, APictureDecodedAheadDrawsAsTheOneReadWhenFirstDrawn) {
    auto usual = Cache();
    auto* read = usual->Get(BackdropPath);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(reads, 1);

    reads = 0;
    auto ahead = Cache();
    ahead->Expect(BackdropPath, DecodeOnAThread());
    auto* decoded = ahead->Get(BackdropPath);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(ahead->Get(BackdropPath), decoded);
    EXPECT_EQ(decoded->Width(), read->Width());
    EXPECT_EQ(decoded->Height(), read->Height());
    EXPECT_EQ(decoded->Opaque(), read->Opaque());
    EXPECT_TRUE(Drawn(*decoded) == Drawn(*read));

    // Made ahead of the first Get, while the render thread has nothing else to do: into a blank
    // texture made at the size told (or a wrong size told, which is not used), or at once.
    struct Told {
        const char* name;
        std::optional<DecodedPicture::Size> size;
    };
    for (const Told& told : {Told{"the size told", DecodedPicture::Size{1280, 720}},
                             Told{"a wrong size told", DecodedPicture::Size{64, 64}}, Told{"no size", {}}}) {
        SCOPED_TRACE(told.name);
        auto made = Cache();
        std::promise<std::optional<DecodedPicture::Size>> size;
        size.set_value(told.size);
        made->Expect(BackdropPath, DecodeOnAThread(), size.get_future());
        made->MakeRoomForExpected();
        EXPECT_EQ(made->Size(), 0u);
        made->MakeExpected();
        EXPECT_EQ(made->Size(), 1u);
        auto* early = made->Get(BackdropPath);
        ASSERT_NE(early, nullptr);
        EXPECT_EQ(reads, 0);
        EXPECT_EQ(early->Width(), 1280);
        EXPECT_TRUE(early->Opaque());
        EXPECT_TRUE(Drawn(*early) == Drawn(*read));
    }
}

TEST_F(TextureCacheTest, ADecodingThatCameToNothingLeavesThePictureToTheSource) {
    struct Case {
        const char* name;
        std::function<std::optional<DecodedPicture>()> decode;
    };
    const std::vector<Case> cases{
        {"not a picture it decodes", [] { return DecodedPicture::FromBytes(nullptr, 0); }},
        {"a decoding that threw", []() -> std::optional<DecodedPicture> { throw std::runtime_error("no"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reads = 0;
        auto cache = Cache();
        std::promise<std::optional<DecodedPicture::Size>> size;
        size.set_value(DecodedPicture::Size{1280, 720});
        cache->Expect(BackdropPath, std::async(std::launch::async, c.decode), size.get_future());
        cache->MakeRoomForExpected();
        cache->MakeExpected();
        EXPECT_EQ(cache->Size(), 0u);
        auto* texture = cache->Get(BackdropPath);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), 1280);
        EXPECT_EQ(reads, 1);
    }
}

TEST_F(TextureCacheTest, ATexturePutUnderThePathWinsOverTheOneExpected) {
    auto cache = Cache();
    cache->Expect(BackdropPath, DecodeOnAThread());
    auto* put = cache->Put(BackdropPath,
                           Engine::Render::Texture::FromImageBytes(renderer, bytes.data(), bytes.size()));
    ASSERT_NE(put, nullptr);
    EXPECT_EQ(cache->Get(BackdropPath), put);
    cache->Expect("Assets/other.qoi", DecodeOnAThread());
    cache->Clear();
    reads = 0;
    EXPECT_NE(cache->Get("Assets/other.qoi"), nullptr);
    EXPECT_EQ(reads, 1); // cleared with the textures
}

} // namespace
