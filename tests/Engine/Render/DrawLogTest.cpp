// SPDX-License-Identifier: GPL-3.0-or-later
// A frame drawn while its draw log records looks as it does unlogged (reading a picture's pixels
// puts the texture's blend mode and mods back), and the log, written and read back, replays to
// the very same pixels with bare SDL: copies with mods, blending, flips and source parts, fills,
// clips, triangles; what is drawn into a texture is not in it. Texts that are no draw log are
// refused with the line they stop at.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Engine/Render/DrawLog.h"
#include "Engine/Render/DrawLogReplay.h"

namespace {

using Engine::Render::DrawLog;
using Engine::Render::DrawLogReplay;

// Shared by the surfaces, the target textures and the pixel comparison, which have to agree on the
// size.
constexpr int W = 64, H = 48;

// A software renderer drawing into a plain surface, so the result can be compared in memory
// without a window. Either creation can fail and leave null, so a test checks renderer before
// drawing. The surface is declared first because the renderer's initialiser uses it.
struct Canvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    // The renderer goes first, as it draws into the surface.
    ~Canvas() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    // Compares row by row and only W * 4 bytes of each, because pitch may be wider than the pixels
    // and the padding has no defined content. Both surfaces must exist.
    bool SamePixels(const Canvas& other) const {
        for (int y = 0; y < H; ++y)
            if (std::memcmp(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch,
                            static_cast<const Uint8*>(other.surface->pixels) + y * other.surface->pitch,
                            W * 4) != 0)
                return false;
        return true;
    }
};

// A picture with see-through and half-transparent pixels, different in every corner.
SDL_Texture* Picture(SDL_Renderer* renderer) {
    // The channel order differs from the canvas's ARGB, so a step that mixed the two up would swap
    // red and blue and show in the comparison.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_ABGR8888);
    // Columns 0 to 3 are see-through, 4 to 7 half transparent and 8 to 15 opaque. The pitch is in
    // bytes, hence the division by 4 to index 32-bit pixels.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                SDL_MapRGBA(s->format, static_cast<Uint8>(x * 16), static_cast<Uint8>(y * 32), 200,
                            static_cast<Uint8>(x < 4   ? 0
                                               : x < 8 ? 128
                                                       : 255));
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    return t;
}

// What a frame of the game would do, through the engine's draw calls.
void DrawFrame(SDL_Renderer* r, SDL_Texture* picture, SDL_Texture* target) {
    using namespace Engine::Render;
    RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 10, 20, 30, 255);
    RenderClear(r);
    const SDL_Rect clip{2, 2, 60, 40};
    RenderSetClipRect(r, &clip);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    // Mods multiply the picture's channels: its blue of 200 becomes 200 * 64 / 255, about 50. They
    // stay on the texture, so they are put back to 255 before the next copy.
    SDL_SetTextureColorMod(picture, 255, 128, 64);
    SDL_SetTextureAlphaMod(picture, 200);
    const SDL_FRect stretched{0.5f, 1.0f, 40.0f, 20.0f};
    RenderCopy(r, picture, nullptr, &stretched);
    SDL_SetTextureColorMod(picture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture, 255);
    // The part takes columns 4 to 11, half of them half transparent and half opaque. Mirrored, the
    // opaque half lands on the left, so a lost flip changes pixels.
    const SDL_Rect part{4, 0, 8, 8};
    const SDL_FRect flipped{30.0f, 20.0f, 16.0f, 16.0f};
    RenderCopyEx(r, picture, &part, &flipped, 0.0, nullptr, SDL_FLIP_HORIZONTAL);
    // Without blending the picture's see-through pixels overwrite the canvas instead of leaving it
    // as it was, so a replay that lost the blend mode would differ here.
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    const SDL_Rect whole{44, 2, 16, 8};
    RenderCopy(r, picture, nullptr, &whole);
    // Into a texture: a picture being made, no part of the frame.
    SDL_SetRenderTarget(r, target);
    RenderCopy(r, picture, nullptr, &whole);
    SDL_SetRenderTarget(r, nullptr);
    // The fill's alpha of 100 mixes with the canvas only in this mode; SDL's default for fills is
    // to overwrite.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 0, 255, 0, 100);
    RenderFillRect(r, SDL_FRect{10.0f, 30.0f, 20.5f, 10.0f});
    // The triangle reaches down to y 47, past the clip's lower edge at 2 + 40 = 42, so the clip is
    // lifted first.
    RenderSetClipRect(r, nullptr);
    const SDL_Vertex triangle[3] = {{{50, 30}, {255, 0, 0, 255}, {0, 0}},
                                    {{63, 47}, {0, 0, 255, 128}, {0, 0}},
                                    {{40, 47}, {255, 255, 0, 255}, {0, 0}}};
    const int indices[3] = {0, 1, 2};
    RenderGeometry(r, triangle, 3, indices, 3);
}

// Binary mode keeps the bytes as written; a file that cannot be opened gives an empty string.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The same frame is made three ways: plain without a log, logged while one records, and replayed
// from the written file alone. Plain is the reference for both others, so a failure tells whether
// recording disturbed the drawing or the replay went wrong.
TEST(DrawLogTest, AFrameReplaysToTheSamePixelsAndLooksAsItDoesUnlogged) {
    Canvas plain, logged, replayed;
    ASSERT_TRUE(plain.renderer && logged.renderer && replayed.renderer) << SDL_GetError();
    SDL_Texture* picture = Picture(plain.renderer);
    SDL_Texture* target =
        SDL_CreateTexture(plain.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, W, H);
    DrawFrame(plain.renderer, picture, target);

    // An SDL texture belongs to the renderer that made it, so each canvas needs its own picture
    // and target.
    SDL_Texture* loggedPicture = Picture(logged.renderer);
    SDL_Texture* loggedTarget =
        SDL_CreateTexture(logged.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, W, H);
    DrawLog::SetNaming(true);
    DrawLog::Name(loggedPicture, "Assets/Game/Art/test picture.png");
    {
        DrawLog log(logged.renderer);
        // DrawFrame is not handed the log; the engine's draw calls reach it through this shared
        // pointer.
        DrawLog::SetActive(&log);
        DrawFrame(logged.renderer, loggedPicture, loggedTarget);
        // Recording stops before the log is read, and the pointer is cleared before log leaves its
        // scope and would be left dangling.
        DrawLog::SetActive(nullptr);
        EXPECT_TRUE(logged.SamePixels(plain));
        // The picture is copied several times in the frame but listed once.
        ASSERT_EQ(log.Pictures().size(), 1u);
        EXPECT_EQ(log.Pictures()[0].name, "Assets/Game/Art/test picture.png");

        const auto folder = std::filesystem::path(testing::TempDir()) / "draw-log-test";
        const std::string file = (folder / "frame.txt").string();
        std::string error;
        // The test does not create the folder, so Write has to.
        ASSERT_TRUE(log.Write(file, &error)) << error;
        DrawLogReplay replay;
        ASSERT_TRUE(replay.Parse(ReadText(file), &error)) << error;
        EXPECT_EQ(replay.CopyCount(), 3u); // the copy into a texture is left out
        EXPECT_EQ(replay.PictureName(0), "Assets/Game/Art/test picture.png");
        EXPECT_EQ(replay.OutputWidth(), W);
        // A replay goes in this order: Parse the text, load the pictures, make textures on the
        // renderer to draw with, then Draw. LoadPictures is given the log's own path and finds the
        // pictures from there.
        ASSERT_TRUE(replay.LoadPictures(file, &error)) << error;
        ASSERT_TRUE(replay.MakeTextures(replayed.renderer, &error)) << error;
        replay.Draw(replayed.renderer);
        EXPECT_TRUE(replayed.SamePixels(plain));
        std::filesystem::remove_all(folder);
    }
    // Naming is a setting shared by the whole process, so it is switched off again for later
    // tests; after that even a texture named before answers "unnamed".
    DrawLog::SetNaming(false);
    EXPECT_EQ(DrawLog::NameOf(loggedPicture), "unnamed");
    // Textures are destroyed here, before the canvases at the end of the test take their renderers
    // down.
    SDL_DestroyTexture(picture);
    SDL_DestroyTexture(target);
    SDL_DestroyTexture(loggedPicture);
    SDL_DestroyTexture(loggedTarget);
}

TEST(DrawLogTest, TextsThatAreNoDrawLogAreRefusedWithTheirLine) {
    const std::string head = "quillara-draw-log 1\noutput 8 8\npicture 0 2 2 a\n";
    const struct {
        const char* name;
        std::string text;
        const char* error;
    } cases[] = {
        {"another file", "P1\n", "line 1: not a draw log"},
        {"a copy of a picture not named", head + "copy 1 0 0 0 0 0 0 2 2 255 255 255 255 1 0 0\n",
         "line 4: a copy of no picture"},
        {"a copy cut short", head + "copy 0 0 0 0 0 0 0 2\n", "line 4: a bad copy"},
        {"a picture out of order", "quillara-draw-log 1\npicture 1 2 2 a\n", "line 2: a bad picture"},
        {"a triangle's index past its vertices", head + "geometry 1 1\n0 0 1 1 1 1\nindices 0 1\n",
         "line 6: a bad index"},
        {"a geometry without its vertices", head + "geometry 2 1\n0 0 1 1 1 1\n",
         "line 5: a geometry cut short"},
        {"a clip of words", head + "clip left top\n", "line 4: a bad clip"},
        {"an unknown line", head + "blit 0\n", "line 4: an unknown line"},
    };
    for (const auto& c : cases) {
        // A new replay for each text, so nothing parsed from one case can carry over into the
        // next.
        DrawLogReplay replay;
        std::string error;
        EXPECT_FALSE(replay.Parse(c.text, &error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
}

} // namespace
