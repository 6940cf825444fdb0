// SPDX-License-Identifier: GPL-3.0-or-later
// A picture's declared size is read from its header and decides before any pixel is decoded: a
// header of a few dozen bytes declaring a huge picture is refused by the texture path, the
// pictures decoded ahead on a thread and the batch of small pictures alike, without taking the
// memory it declares.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Render/DecodeAhead.h"
#include "Engine/Render/ImageBatch.h"
#include "Engine/Render/PictureSize.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/TextureCache.h"

namespace {

using Engine::Render::PictureSize;
using Bytes = std::vector<std::uint8_t>;

void Big32(Bytes& out, std::uint32_t v) {
    for (int shift : {24, 16, 8, 0})
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Little32(Bytes& out, std::uint32_t v) {
    for (int shift : {0, 8, 16, 24})
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The signature and header chunk of a PNG, then a few bytes of nothing: 69 bytes in all.
Bytes PngHeader(std::uint32_t w, std::uint32_t h) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    Big32(b, w);
    Big32(b, h);
    b.insert(b.end(), {8, 6, 0, 0, 0});
    b.resize(69, 0);
    return b;
}

Bytes QoiHeader(std::uint32_t w, std::uint32_t h) {
    Bytes b = {'q', 'o', 'i', 'f'};
    Big32(b, w);
    Big32(b, h);
    b.insert(b.end(), {4, 0});
    b.resize(64, 0);
    return b;
}

// Start of image, an application segment to skip, then the frame header.
Bytes JpegHeader(std::uint16_t w, std::uint16_t h) {
    Bytes b = {0xFF, 0xD8, 0xFF, 0xE0, 0, 6, 'J', 'F', 'I', 'F', 0xFF, 0xC0, 0, 11, 8};
    b.insert(b.end(), {static_cast<std::uint8_t>(h >> 8), static_cast<std::uint8_t>(h),
                       static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w), 1, 1, 0x11, 0});
    b.resize(64, 0);
    return b;
}

Bytes BmpHeader(std::int32_t w, std::int32_t h) {
    Bytes b = {'B', 'M'};
    b.resize(14, 0);
    Little32(b, 40);
    Little32(b, static_cast<std::uint32_t>(w));
    Little32(b, static_cast<std::uint32_t>(h));
    b.resize(64, 0);
    return b;
}

TEST(PictureSize, DeclaredSizesAreReadAndCheckedAgainstTheLimit) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::int64_t w, h;
        bool decodable;
    };
    const Case cases[] = {
        {"png 30000 square", PngHeader(30000, 30000), 30000, 30000, false},
        {"png 65535 square", PngHeader(65535, 65535), 65535, 65535, false},
        {"png 16384 square", PngHeader(16384, 16384), 16384, 16384, false},
        {"png largest side, too many pixels", PngHeader(8192, 8192), 8192, 8192, false},
        {"png 64 MiB exactly", PngHeader(4096, 4096), 4096, 4096, true},
        {"png long and thin", PngHeader(8192, 2048), 8192, 2048, true},
        {"png a side too long", PngHeader(8193, 1), 8193, 1, false},
        {"png beyond 32 bits signed", PngHeader(0x80000000u, 1), 0x80000000ll, 1, false},
        {"png empty", PngHeader(0, 5), 0, 5, false},
        {"png backdrop", PngHeader(1856, 1248), 1856, 1248, true},
        {"qoi 30000 square", QoiHeader(30000, 30000), 30000, 30000, false},
        {"qoi backdrop", QoiHeader(1280, 720), 1280, 720, true},
        {"jpeg 60000 square", JpegHeader(60000, 60000), 60000, 60000, false},
        {"jpeg small", JpegHeader(640, 480), 640, 480, true},
        {"bmp huge", BmpHeader(40000, 40000), 40000, 40000, false},
        {"bmp top down", BmpHeader(100, -50), 100, 50, true},
        {"bmp most negative", BmpHeader(1, INT32_MIN), 1, 2147483648ll, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = PictureSize::Read(c.bytes.data(), c.bytes.size());
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Width, c.w);
        EXPECT_EQ(read->Height, c.h);
        std::string error;
        EXPECT_EQ(PictureSize::Check(c.bytes.data(), c.bytes.size(), &error).has_value(), c.decodable)
            << error;
        if (!c.decodable) {
            EXPECT_FALSE(error.empty());
        }
    }
    // Not a picture read here, or a header cut short: nothing is decoded.
    Bytes cut = PngHeader(1, 1);
    cut.resize(20);
    const Bytes others[] = {{},
                            {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0},
                            cut,
                            {'q', 'o', 'i', 'f', 0, 0},
                            {0xFF, 0xD8, 0xFF, 0xDA, 0, 2},
                            {'B', 'M', 0}};
    for (const Bytes& b : others) {
        EXPECT_FALSE(PictureSize::Read(b.data(), b.size()));
        EXPECT_FALSE(PictureSize::Check(b.data(), b.size()));
    }
}

TEST(PictureSize, EveryDecodingPathRefusesAPictureTooLargeBeforeDecodingIt) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    ASSERT_TRUE(target && renderer) << SDL_GetError();
    for (const Bytes& huge : {PngHeader(30000, 30000), QoiHeader(65535, 65535), JpegHeader(60000, 60000),
                              BmpHeader(40000, 40000)}) {
        std::string error;
        EXPECT_FALSE(Engine::Render::Texture::FromImageBytes(renderer, huge.data(), huge.size(), &error));
        EXPECT_NE(error.find("more than the game decodes"), std::string::npos) << error;

        const auto shared = std::make_shared<const Bytes>(huge);
        auto ahead = Engine::Render::DecodeAhead::Start([shared] { return shared; });
        EXPECT_FALSE(ahead.size.get().has_value()); // no room is asked for

        Engine::Render::ImageBatch batch({"huge"}, [shared](const std::string&) { return shared; });
        EXPECT_EQ(batch.Take("huge"), nullptr);
    }
    // A refused picture is counted and stays refused without being read again, until the player
    // tries again: then it is read once more.
    const std::uint64_t refusals = PictureSize::Refusals();
    int reads = 0;
    Engine::Render::TextureCache cache(renderer);
    cache.SetByteSource([&reads](const std::string&) -> std::optional<Bytes> {
        ++reads;
        return PngHeader(30000, 30000);
    });
    EXPECT_EQ(cache.Get("huge.png"), nullptr);
    EXPECT_EQ(cache.Get("huge.png"), nullptr);
    EXPECT_EQ(reads, 1);
    EXPECT_GT(PictureSize::Refusals(), refusals);
    Engine::Render::TextureCache::ForgetFailures();
    EXPECT_EQ(cache.Get("huge.png"), nullptr);
    EXPECT_EQ(reads, 2);

    // A real picture of the game still decodes.
    std::ifstream in(std::string(QUILLARA_ART_DIR) + "/panel.png", std::ios::binary);
    const Bytes panel{std::istreambuf_iterator<char>(in), {}};
    std::string error;
    EXPECT_TRUE(Engine::Render::Texture::FromImageBytes(renderer, panel.data(), panel.size(), &error))
        << error;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

} // namespace
