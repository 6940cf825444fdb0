// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless window, a world and a frame loop over them, made as the game's --headless run makes
// them. The drawing tests' fixtures derive from it; the loop goes first, then the world, then the
// window, after the fixture's own members.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/Window.h"
#include "Engine/Scene/World.h"

namespace Tests {

struct HeadlessLoop {
    // A window that cannot be made fails the calling test: call it through ASSERT_NO_FATAL_FAILURE.
    void OpenHeadlessLoop() {
        std::string error;
        Engine::Platform::WindowOptions options;
        options.headless = true;
        window = Engine::Platform::Window::Create(options, &error);
        ASSERT_NE(window, nullptr) << error;
        world = std::make_unique<Engine::Scene::World>();
        Engine::Platform::LoopOptions loopOptions;
        loopOptions.headless = true;
        loop = std::make_unique<Engine::Platform::FrameLoop>(*window, *world, loopOptions);
    }

    std::unique_ptr<Engine::Platform::Window> window;
    std::unique_ptr<Engine::Scene::World> world;
    std::unique_ptr<Engine::Platform::FrameLoop> loop;
};

} // namespace Tests
