// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Platform/WindowPlacement.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "Engine/Platform/Window.h"

namespace {

using Engine::Platform::DisplayArea;
using Engine::Platform::WindowPlacement;

// A remembered place is put back on a display that is there now, whole and at a usable size.
TEST(WindowPlacement, IsClampedToADisplayThatIsThere) {
    const std::vector<DisplayArea> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Case {
        const char* what;
        WindowPlacement kept;
        std::vector<DisplayArea> displays;
        WindowPlacement expected;
    };
    const Case cases[] = {
        {"fits: unchanged", {100, 50, 1280, 720, false}, two, {100, 50, 1280, 720, false}},
        {"on the second display", {2000, 100, 800, 600, true}, two, {2000, 100, 800, 600, true}},
        {"second display gone", {2000, 100, 800, 600, false}, {two[0]}, {1120, 100, 800, 600, false}},
        {"larger than the display", {-50, -50, 4000, 3000, false}, {two[0]}, {0, 0, 1920, 1080, false}},
        {"far off every display", {-90000, 90000, 640, 360, false}, two, {0, 720, 640, 360, false}},
        {"tiny",
         {10, 10, 20, 10, false},
         two,
         {10, 10, WindowPlacement::MinWidth, WindowPlacement::MinHeight, false}},
        {"mostly on the second", {1800, 0, 1000, 700, false}, two, {1920, 0, 1000, 700, false}},
        {"no display known", {5, 6, 7, 8, false}, {}, {5, 6, 7, 8, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.kept.ClampedTo(c.displays), c.expected) << c.what;
}

// A window made at a kept place reports it back, and keeps it as its windowed place while it is
// full screen.
TEST(WindowPlacement, AWindowReportsItsPlaceAlsoWhileFullScreen) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Engine::Platform::WindowOptions options;
    options.placement = WindowPlacement{40, 30, 900, 500, false};
    std::string error;
    auto window = Engine::Platform::Window::Create(options, &error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->Placement(), (WindowPlacement{40, 30, 900, 500, false}));
    window->ToggleFullscreen();
    ASSERT_TRUE(window->Fullscreen());
    EXPECT_EQ(window->Placement(), (WindowPlacement{40, 30, 900, 500, true}));
}

// No window is smaller than the size that keeps the smallest text legible: a kept place below it
// opens at it, and the window refuses to be made smaller.
TEST(WindowPlacement, AWindowIsNeverSmallerThanLegible) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    using Engine::Platform::Window;
    Engine::Platform::WindowOptions options;
    options.placement = WindowPlacement{40, 30, 400, 300, false};
    std::string error;
    auto window = Window::Create(options, &error);
    ASSERT_TRUE(window) << error;
    int w = 0, h = 0;
    SDL_GetWindowMinimumSize(window->Sdl(), &w, &h);
    EXPECT_EQ(w, Window::MinimumWidth);
    EXPECT_EQ(h, Window::MinimumHeight);
    SDL_GetWindowSize(window->Sdl(), &w, &h);
    EXPECT_GE(w, Window::MinimumWidth);
    EXPECT_GE(h, Window::MinimumHeight);
    SDL_SetWindowSize(window->Sdl(), 300, 200);
    SDL_GetWindowSize(window->Sdl(), &w, &h);
    EXPECT_GE(w, Window::MinimumWidth);
    EXPECT_GE(h, Window::MinimumHeight);
    // 12 pixels for the smallest text at the smallest window.
    EXPECT_GE(18.0f * static_cast<float>(Window::MinimumHeight) / 720.0f, 12.0f);
}

} // namespace
