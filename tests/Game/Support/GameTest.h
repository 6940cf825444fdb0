// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gtest fixture of the model's tests: one GameHarness (GameEntry's services over a fresh data
// folder, the shared random source seeded) under the short names the tests use. Tests that need
// only a few functions Add them; tests of the whole game EnterGame.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "Engine/Scene/RoutineScheduler.h"
#include "Game/Support/GameHarness.h"

namespace TestSupport {

class GameTest : public testing::Test {
  protected:
    explicit GameTest(std::uint64_t seed = 1) : game(seed) {}

    // Every game function in the game's order, initialised (an empty save: a fresh game).
    void EnterGame() { game.EnterGame(); }
    // Registers one function and initialises it as a fresh game would.
    template <class T> T& Add() {
        auto function = std::make_unique<T>();
        T& added = *function;
        functions.Register(std::move(function));
        added.Init();
        return added;
    }
    template <class T> T& Get() { return *game.Function<T>(); }

    void Frame() { game.Frame(); }
    void Frames(int n) { game.Frames(n); }

    GameHarness game;
    Engine::Event::EventService& events = game.Events;
    Game::GameFunction::GameFunctionManager& functions = *game.Functions;
    Engine::Scene::RoutineScheduler& routines = game.World->Routines();
};

} // namespace TestSupport
