// SPDX-License-Identifier: GPL-3.0-or-later
// The menu backdrop is shown by the first frame, so it ships in a format that decodes quickly; a
// player must still see the very picture drawn before (its decoded pixels, checksummed).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "Engine/Assets/Crc32.h"

namespace {

// Checks the menu backdrop straight from the source tree, without starting the game. One test
// decodes the picture and compares its size, opacity and pixel checksum with fixed values; the
// other searches two layout files for its path.
const std::string Source = QUILLARA_SOURCE_DIR;

// A file that cannot be opened gives an empty string, so the search in it fails rather than the
// read.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(MenuBackdropTest, DecodesToTheSameOpaquePixelsAsThePictureItReplaced) {
    SDL_Surface* decoded = IMG_Load((Source + "/Assets/Game/Art/menu_backdrop.qoi").c_str());
    ASSERT_NE(decoded, nullptr) << IMG_GetError();
    // One fixed byte order, whatever the decoder returned, so the checksum depends on the picture
    // alone and alpha is the fourth byte.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 1280);
    EXPECT_EQ(rgba->h, 720);
    Engine::Assets::Crc32 crc;
    bool opaque = true;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        // Adds the visible bytes of the row, 1280 * 4 = 5120, and leaves out any padding that the
        // pitch includes.
        crc.Add(row, static_cast<std::size_t>(rgba->w) * 4);
        for (int x = 0; x < rgba->w; ++x)
            opaque = opaque && row[x * 4 + 3] == 255;
    }
    SDL_FreeSurface(rgba);
    EXPECT_TRUE(opaque) << "an opaque backdrop is drawn without blending";
    EXPECT_EQ(crc.Value(), 0xcefad3f8u) << "the pixels of the PNG backdrop it replaced";
}

TEST(MenuBackdropTest, TheMenuAndTheLoadingScreenShowIt) {
    // The quotation marks are part of the search, so the path has to be a complete JSON string and
    // not a piece of a longer one.
    for (const char* layout : {"/Assets/Game/UI/UIForm/MainUI.qobj", "/Assets/Game/Scene/Launch.qobj"})
        EXPECT_NE(Read(Source + layout).find("\"Assets/Game/Art/menu_backdrop.qoi\""), std::string::npos)
            << layout;
}

} // namespace
