// SPDX-License-Identifier: GPL-3.0-or-later
// The UI templates as a screen uses them: loaded, put under a canvas, laid out, pointed at and
// drawn by the software renderer. Pictures resolve to nothing, so no input names a file to read.
#include <SDL.h>

#include "Engine/Scene/ComponentFactory.h"
#include "Engine/Scene/TemplateLoader.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/UIComponents.h"
#include "Engine/UI/UISystem.h"
#include "FuzzInput.h"

namespace {

// Both are made once, before the first input, and used again for every one. The renderer draws
// into the surface, so the surface has to live as long as the renderer does.
SDL_Surface* g_target = nullptr;
SDL_Renderer* g_renderer = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::UI::UIComponents::Register(Engine::Scene::ComponentFactory::Shared());
    Engine::UI::SetSpriteResolver([](SDL_Renderer*, const std::string&) { return Engine::UI::Sprite{}; });
    g_target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    g_renderer = g_target ? SDL_CreateSoftwareRenderer(g_target) : nullptr;
    // Without a renderer no template could be drawn, so the run stops here instead of going
    // through inputs that test nothing.
    if (!g_renderer) std::abort();
    SDL_RenderSetLogicalSize(g_renderer, 1280, 720);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Scene::TemplateResult result =
        Engine::Scene::TemplateLoader().Parse(Fuzz::Text(data, size), "fuzz");
    if (!result) return 0;
    {
        Engine::Scene::World world;
        auto& canvas = world.CreateObject("Default");
        canvas.AddComponent<Engine::UI::RectTransform>().Stretch();
        canvas.AddComponent<Engine::UI::Canvas>();
        world.Instantiate(*result.root, &canvas);
        auto& ui = Engine::UI::UISystem::Of(world);
        for (int frame = 0; frame < 2; ++frame) {
            world.BeginFrame(1.0f / 30.0f);
            // The pointer stays at 640, 360, the middle of the 1280 by 720 target. Frame 0 passes
            // true and a 1 in the last pair, frame 1 passes false and a 0, so the tree meets the
            // change between the two as well.
            ui.ProcessPointer({frame == 0, {640.0f, 360.0f}, {0.0f, frame == 0 ? 1.0f : 0.0f}});
            world.UpdateComponents();
            world.ResumeRoutines();
            SDL_RenderClear(g_renderer);
            ui.Render(g_renderer);
            world.EndOfFrame();
        }
    }
    return 0;
}
