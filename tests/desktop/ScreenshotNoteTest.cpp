// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenshotNote.h"
#include "Engine/Core/Placeholders.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Engine/Core/Log.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/Window.h"
#include "Engine/Scene/World.h"
#include "Support/Contrast.h"

namespace {

namespace fs = std::filesystem;

// F12 writes the screenshot into the data folder, the log names its path and a note on the screen
// its file name.
TEST(ScreenshotNote, F12TellsWhereTheScreenshotWent) {
    const fs::path folder = fs::temp_directory_path() / ("quillara-f12-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    auto window = Engine::Platform::Window::Create({.headless = true});
    ASSERT_TRUE(window);
    {
        Engine::Scene::World world;
        Engine::Platform::FrameLoop loop(*window, world, {true, 30, folder.string()});
        Quillara::ScreenshotNote note(loop);
        Engine::Log::Capture log;
        loop.RunFrame();
        EXPECT_TRUE(note.Text().empty());
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_F12;
        SDL_PushEvent(&key);
        loop.RunFrame();
        loop.RunFrame();
        std::vector<fs::path> shots;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".png") shots.push_back(entry.path());
        ASSERT_EQ(shots.size(), 1u);
        const std::string name = shots.front().filename().string();
        EXPECT_EQ(note.Text(), Engine::Core::Format(Quillara::ScreenshotNote::Prefix, {name}));
        EXPECT_TRUE(log.HasInfo("Screenshot saved: " + shots.front().string())) << shots.front();

        // The note reads: its ink stands out from its plate. The plate's top margin is at y 100
        // (the text starts at 104, the plate 8 above it); the ink is the brightest pixel of the
        // text band in the middle of the canvas.
        loop.RunFrame();
        SDL_Renderer* renderer = window->SdlRenderer();
        std::vector<Uint32> band(200 * 20);
        const SDL_Rect text{540, 106, 200, 20};
        ASSERT_EQ(SDL_RenderReadPixels(renderer, &text, SDL_PIXELFORMAT_ARGB8888, band.data(), 200 * 4), 0);
        Uint32 plate = 0;
        const SDL_Rect margin{640, 100, 1, 1};
        ASSERT_EQ(SDL_RenderReadPixels(renderer, &margin, SDL_PIXELFORMAT_ARGB8888, &plate, 4), 0);
        plate &= 0xFFFFFFu;
        Uint32 ink = plate;
        for (Uint32 p : band)
            if (Tests::ContrastRatio(p & 0xFFFFFFu, plate) > Tests::ContrastRatio(ink, plate))
                ink = p & 0xFFFFFFu;
        EXPECT_GE(Tests::ContrastRatio(ink, plate), 4.5) << std::hex << "ink " << ink << " plate " << plate;
    }
    window.reset();
    fs::remove_all(folder);
}

} // namespace
