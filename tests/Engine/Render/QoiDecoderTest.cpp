// SPDX-License-Identifier: GPL-3.0-or-later
// QOI pictures decoded into texture memory: the same pixels SDL2_image reads, and damaged or
// hostile files refused without reading or writing outside their buffers.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "Engine/Render/QoiDecoder.h"
#include "Engine/Render/Texture.h"

namespace {

using Engine::Render::QoiDecoder;

// Decodes one backdrop picture and compares it with what SDL2_image gives, then feeds altered
// copies of the same bytes to the decoder and builds textures through the wider image path.
// Decoding takes two steps: ReadHeader, whose result sizes the pixel buffer, then Decode, which is
// given that header, the buffer and its row length in bytes. The tests share nothing but the bytes
// read here. A file that can't be opened gives an empty vector, not an error, so it shows up as a
// failed assertion in the test that asked for it.
std::vector<std::uint8_t> Backdrop() {
    std::ifstream in(std::string(QUILLARA_ART_DIR) + "/menu_backdrop.qoi", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(QoiDecoderTest, DecodesTheSamePixelsAsSdlImage) {
    const auto bytes = Backdrop();
    const auto header = QoiDecoder::ReadHeader(bytes.data(), bytes.size());
    ASSERT_TRUE(header);
    std::vector<std::uint32_t> ours(static_cast<std::size_t>(header->width) * header->height);
    // Starts false, so the check below passes only if Decode itself sets it.
    bool opaque = false;
    ASSERT_TRUE(
        QoiDecoder::Decode(bytes.data(), bytes.size(), *header, ours.data(), header->width * 4, opaque));
    EXPECT_TRUE(opaque);

    // The stream reads straight from bytes without copying, so bytes must outlive it; the final 1
    // has SDL2_image close the stream.
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    ASSERT_NE(decoded, nullptr);
    // Brings the surface to one 32-bit ARGB value per pixel, the layout our buffer is compared in.
    SDL_Surface* theirs = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    ASSERT_NE(theirs, nullptr);
    ASSERT_EQ(theirs->w, header->width);
    ASSERT_EQ(theirs->h, header->height);
    // Mismatches are summed so that a bad decoder gives one failure, not one for each pixel. Our
    // rows are packed, while a surface's rows may be padded, hence pitch / 4 on its side: at width
    // 1280, pixel (5, 2) is ours[2565].
    int differing = 0;
    for (int y = 0; y < theirs->h; ++y)
        for (int x = 0; x < theirs->w; ++x)
            differing += ours[static_cast<std::size_t>(y) * theirs->w + x] !=
                         static_cast<const std::uint32_t*>(theirs->pixels)[y * (theirs->pitch / 4) + x];
    SDL_FreeSurface(theirs);
    EXPECT_EQ(differing, 0);
}

TEST(QoiDecoderTest, RefusesWhatIsNotAWholeQoiPicture) {
    const auto bytes = Backdrop();
    ASSERT_GT(bytes.size(), 100u);
    // Overwrites the big-endian width at bytes 4 to 7 and height at 8 to 11 in a copy: 1280
    // becomes 00 00 05 00. The chunks stay as they were.
    auto withSize = [&](std::uint32_t w, std::uint32_t h) {
        auto b = bytes;
        for (int i = 0; i < 4; ++i) {
            b[4 + i] = static_cast<std::uint8_t>(w >> (24 - 8 * i));
            b[8 + i] = static_cast<std::uint8_t>(h >> (24 - 8 * i));
        }
        return b;
    };
    // 20 bytes hold the 14-byte QOI header but not the 8-byte end marker as well. The two huge
    // sides would overflow a 32-bit product, and MaxSide + 1 is the first side over the limit.
    for (const auto& bad :
         {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 20),
          withSize(0, 720), withSize(1280, 0), withSize(0xffffffffu, 0xffffffffu),
          withSize(QoiDecoder::MaxSide + 1, 1)})
        EXPECT_FALSE(QoiDecoder::ReadHeader(bad.data(), bad.size())) << bad.size();

    // A header that promises more pixels than the chunks hold, and a file cut short.
    for (const auto& bad :
         {withSize(1280, 1440), std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2)}) {
        // Both headers are valid in themselves, so the refusal has to come from Decode running out
        // of chunks: 1440 rows are promised where 720 are stored.
        const auto header = QoiDecoder::ReadHeader(bad.data(), bad.size());
        ASSERT_TRUE(header);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(header->width) * header->height);
        bool opaque = false;
        EXPECT_FALSE(
            QoiDecoder::Decode(bad.data(), bad.size(), *header, pixels.data(), header->width * 4, opaque));
    }
}

// The texture made from it is the picture's size and known to be opaque, so it draws without blending.
TEST(QoiDecoderTest, MakesAnOpaqueTextureAndLeavesOtherFormatsToSdlImage) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(target && renderer);
    const auto bytes = Backdrop();
    auto texture = Engine::Render::Texture::FromImageBytes(renderer, bytes.data(), bytes.size());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 1280);
    EXPECT_EQ(texture->Height(), 720);
    EXPECT_TRUE(texture->Opaque());
    std::ifstream in(std::string(QUILLARA_ART_DIR) + "/button.png", std::ios::binary);
    const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(in), {}};
    auto button = Engine::Render::Texture::FromImageBytes(renderer, png.data(), png.size());
    ASSERT_TRUE(button);
    // The PNG is not fully opaque, which shows that the flag follows the picture and isn't simply
    // set for each texture.
    EXPECT_FALSE(button->Opaque());
    // Textures go before the renderer, because SDL_DestroyRenderer frees those still attached to
    // it; the surface goes last, since the renderer draws into it.
    texture.reset();
    button.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

} // namespace
