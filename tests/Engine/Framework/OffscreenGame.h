// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole frame loop without a display, for integration tests: a world, the framework over a
// temporary project folder (plain-file assets), the UI system drawing into a software renderer on
// a surface, and touch 0 fed from what a test or the automation driver injects.
#include <SDL.h>

#include <memory>
#include <string>

#include "Engine/Framework/Framework.h"
#include "Engine/Framework/Resource/ResourceComponent.h"
#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Scene/ComponentFactory.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/UIComponents.h"
#include "Engine/UI/UISystem.h"
#include "FrameworkTestSupport.h"

namespace FrameworkTest {

class OffscreenGame {
  public:
    static constexpr float Delta = 1.0f / 30.0f;

    explicit OffscreenGame(const std::string& tag) : project(tag) {
        Engine::UI::UIComponents::Register(Engine::Scene::ComponentFactory::Shared());
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        world = std::make_unique<Engine::Scene::World>();
        framework = std::make_unique<Engine::Framework::Framework>(
            *world, Engine::Framework::Framework::Options{.DataFolder = project.Root(),
                                                          .PlainFilesProjectFolder = project.Root()});
    }
    ~OffscreenGame() {
        framework.reset();
        world.reset();
        Engine::UI::ClearSpriteCache();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    OffscreenGame(const OffscreenGame&) = delete;
    OffscreenGame& operator=(const OffscreenGame&) = delete;

    Engine::Framework::UI::UIComponent& UI() { return framework->UI(); }
    Engine::UI::UISystem& UISystem() { return Engine::UI::UISystem::Of(*world); }

    // One frame in the engine's order; `beforeInput` runs where the automation driver steps.
    template <class F> void Frame(F&& beforeInput) {
        beforeInput();
        world->BeginFrame(Delta);
        UISystem().ProcessPointer({pointerDown, {pointerX, pointerY}, {}});
        framework->PreUpdate(Delta, Delta);
        framework->Update(Delta, Delta);
        world->UpdateComponents();
        world->ResumeRoutines();
        SDL_SetRenderDrawColor(renderer, 30, 40, 60, 255);
        SDL_RenderClear(renderer);
        UISystem().Render(renderer);
        afterRender();
        world->EndOfFrame();
    }
    void Frame() {
        Frame([] {});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    void Tap(float x, float y) {
        pointerDown = true;
        pointerX = x;
        pointerY = y;
        Frame();
        pointerDown = false;
        Frame();
    }

    TempProject project;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Engine::Scene::World> world;
    std::unique_ptr<Engine::Framework::Framework> framework;
    bool pointerDown = false;
    float pointerX = 0.0f, pointerY = 0.0f;
    std::function<void()> afterRender = [] {};
};

} // namespace FrameworkTest
