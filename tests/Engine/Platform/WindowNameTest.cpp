// SPDX-License-Identifier: GPL-3.0-or-later
// The window class reaches SDL through the environment, set before any thread of the game starts
// (fontconfig's parser reads the environment on its thread); a class the environment names already
// wins, and an empty one changes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Engine/Platform/Window.h"

namespace {

using Engine::Platform::Window;

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "(unset)";
}

TEST(WindowName, TheEnvironmentsClassWinsAndAnEmptyOneChangesNothing) {
    const char* x11 = "SDL_VIDEO_X11_WMCLASS";
    const char* wayland = "SDL_VIDEO_WAYLAND_WMCLASS";
    unsetenv(x11);
    unsetenv(wayland);
    Window::NameApplication("");
    EXPECT_EQ(Env(x11), "(unset)");
    EXPECT_EQ(Env(wayland), "(unset)");
    setenv(wayland, "from.the.desktop", 1);
    Window::NameApplication("com.example.Game");
    EXPECT_EQ(Env(x11), "com.example.Game");
    EXPECT_EQ(Env(wayland), "from.the.desktop");
    Window::NameApplication("com.example.Other");
    EXPECT_EQ(Env(x11), "com.example.Game");
    unsetenv(x11);
    unsetenv(wayland);
}

} // namespace
