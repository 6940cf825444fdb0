// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/UIFrameHooks.h"

#include <SDL.h>
#include <memory>

#include "Engine/Platform/FrameLoop.h"
#include "Engine/UI/UISystem.h"

namespace Engine::UI {

namespace {

struct WheelState {
    Vector2 pending;
};

PointerInput ReadPointer(const Engine::Input::Input& input, const Engine::Render::Letterbox& canvas) {
    PointerInput p;
    const Vector2 screen = input.TouchCount() > 0 ? input.GetTouch(0).position : input.PointerPosition();
    p.position = canvas.ScreenToLogical(screen);
    if (input.TouchCount() > 0) {
        const auto phase = input.GetTouch(0).phase;
        p.down = phase != Engine::Input::TouchPhase::Ended && phase != Engine::Input::TouchPhase::Canceled;
    }
    return p;
}

} // namespace

void UIFrameHooks::Install(Engine::Platform::FrameLoop& loop) {
    auto wheel = std::make_shared<WheelState>();
    loop.AddEventListener([wheel](const SDL_Event& e) {
        if (e.type == SDL_MOUSEWHEEL) wheel->pending += {e.wheel.preciseX, e.wheel.preciseY};
        return false; // the game may want the wheel too
    });
    loop.AddStep(Engine::Platform::FramePhase::Input, [wheel](Engine::Platform::FrameContext& ctx) {
        PointerInput p = ReadPointer(ctx.input, ctx.renderer.Canvas());
        p.wheel = wheel->pending;
        wheel->pending = {};
        UISystem::Of(ctx.world).ProcessPointer(p);
    });
    loop.AddDrawSignature([](Engine::Platform::FrameContext& ctx) {
        // The frame is drawn, if at all, right after its signatures: one layout pass serves
        // the signature, the cover and the drawing.
        UISystem& ui = UISystem::Of(ctx.world);
        const std::uint64_t signature = ui.DrawSignature();
        ui.KeepPassForDrawing();
        return signature;
    });
    Engine::Scene::World& world = loop.GetWorld();
    Engine::Render::Renderer& renderer = loop.GetRenderer();
    renderer.SetCoverSource([&world, &renderer](Rect& cover) {
        UISystem& ui = UISystem::Of(world);
        const bool found = ui.OpaqueCover(renderer.Canvas().Scale(), cover, renderer.Sdl());
        ui.KeepPassForDrawing();
        return found;
    });
    loop.AddStep(Engine::Platform::FramePhase::RenderUI, [](Engine::Platform::FrameContext& ctx) {
        const auto& canvas = ctx.renderer.Canvas();
        const auto vp = canvas.Viewport();
        const int viewport[4] = {vp.x, vp.y, vp.w, vp.h};
        UISystem::Of(ctx.world).Render(ctx.renderer.Sdl(), canvas.Scale(),
                                       {static_cast<float>(vp.x), static_cast<float>(vp.y)}, viewport);
    });
}

} // namespace Engine::UI
