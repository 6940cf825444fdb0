/*
 * Presses F12 in a headless frame loop and checks the three traces of a screenshot against each
 * other: the PNG in the data folder, the log line with its full path and the note with its bare
 * file name. The note watches the loop it is built on, so the loop must outlive it.
 */
#include "ScreenshotNote.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Engine/Core/Log.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/Window.h"
#include "Engine/Scene/World.h"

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
        // Queued as an ordinary SDL event, so the key reaches the loop as a real key press would.
        SDL_PushEvent(&key);
        loop.RunFrame();
        loop.RunFrame();
        std::vector<fs::path> shots;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".png") shots.push_back(entry.path());
        // The test doesn't know the file name beforehand and takes it from the folder. The
        // assertion also guards front(), which needs an element.
        ASSERT_EQ(shots.size(), 1u);
        const std::string name = shots.front().filename().string();
        EXPECT_EQ(note.Text(), std::string(Quillara::ScreenshotNote::Prefix) + name);
        EXPECT_TRUE(log.HasInfo("Screenshot saved: " + shots.front().string())) << shots.front();
    }
    // The loop refers to the window, so the window goes only after the block above has destroyed
    // the loop.
    window.reset();
    fs::remove_all(folder);
}

} // namespace
