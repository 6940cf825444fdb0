// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A world with a software renderer drawing into a 1280x720 surface, and helpers to build UI trees.
#include <gtest/gtest.h>

#include <SDL.h>
#include <memory>
#include <string>

#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"

namespace UITest {

using Engine::Scene::GameObject;
using Engine::UI::Rect;
using Engine::UI::Vector2;

class UIFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    Engine::UI::UISystem& UI() { return Engine::UI::UISystem::Of(world); }
    Engine::Scene::World& W() { return *worldPtr; }

    // A root canvas covering the logical canvas.
    GameObject& MakeCanvas(const std::string& name, int order, GameObject* parent = nullptr,
                           bool override = false);
    // An element at (x, y, w, h) from its parent's top-left corner.
    GameObject& MakeElement(const std::string& name, GameObject& parent, Rect r);
    // Press and release at a point over two frames' worth of pointer input.
    void Tap(Vector2 p);
    void Drag(Vector2 from, Vector2 to, int steps = 5);
    void Frame();  // one world frame without drawing (updates, starts)
    void Render(); // clears and draws the UI (no present)
    // Saves the current frame as a PNG under the build folder; returns its path.
    std::string SaveScreenshot(const std::string& name);

    // Destroyed before the renderer: labels free their textures with it.
    std::unique_ptr<Engine::Scene::World> worldPtr = std::make_unique<Engine::Scene::World>();
    Engine::Scene::World& world = *worldPtr;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
};

} // namespace UITest
