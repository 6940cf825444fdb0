// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/UIFrameHooks.h"

#include <SDL.h>
#include <memory>

#include "Engine/Platform/FrameLoop.h"
#include "Engine/UI/KeyboardFocus.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UISystem.h"

namespace Engine::UI {

namespace {

// Ties the UI to the frame loop through callbacks. An event listener sums wheel motion; the input
// step joins that sum with the pointer, dispatches both to UISystem, then updates focus and hover,
// then passes the keys on. The signature and cover callbacks mark their layout pass as kept, so
// the drawing step can reuse it. Wheel and hover state are shared pointers held by the callbacks,
// so they outlive Install.
struct WheelState {
    Vector2 pending;
};

// A press takes the keyboard's focus to the control pressed, unshown, as desktops do. The control
// under the pointer is looked up when the pointer moves; KeyboardFocus keeps it by id.
struct HoverState {
    Vector2 last{-1, -1};
    bool down = false;
};

void UpdateHover(HoverState& hover, Engine::Platform::FrameContext& ctx, const PointerInput& p) {
    KeyboardFocus& focus = KeyboardFocus::Of(ctx.world);
    // True only in the first frame of a press. A press that finds no Selectable leaves the focus
    // as it was.
    if (p.down && !hover.down) {
        Scene::GameObject* hit = UISystem::Of(ctx.world).PressTargetAt(p.position);
        if (auto* pressed = hit ? hit->GetComponentInParent<Selectable>() : nullptr)
            focus.SetFocus(pressed, false);
    }
    hover.down = p.down;
    if (!ctx.input.PointerIsMouse() || p.down) {
        // Forgetting the position makes the lookup run again after a release, even if the mouse
        // has not moved.
        hover.last = {-1, -1};
        focus.SetHovered(nullptr);
    } else if (p.position.x != hover.last.x || p.position.y != hover.last.y) {
        hover.last = p.position;
        Scene::GameObject* hit = UISystem::Of(ctx.world).PressTargetAt(p.position);
        focus.SetHovered(hit ? hit->GetComponentInParent<Selectable>() : nullptr);
    }
}

PointerInput ReadPointer(const Engine::Input::Input& input, const Engine::Render::Letterbox& canvas) {
    PointerInput p;
    const Vector2 screen = input.TouchCount() > 0 ? input.GetTouch(0).position : input.PointerPosition();
    p.position = canvas.ScreenToLogical(screen);
    if (input.TouchCount() > 0) {
        const auto phase = input.GetTouch(0).phase;
        // An ending touch still gives its position but counts as up, so the release is dispatched
        // where the finger left.
        p.down = phase != Engine::Input::TouchPhase::Ended && phase != Engine::Input::TouchPhase::Canceled;
    }
    return p;
}

} // namespace

void UIFrameHooks::Install(Engine::Platform::FrameLoop& loop) {
    auto wheel = std::make_shared<WheelState>();
    loop.AddEventListener([wheel](const SDL_Event& e) {
        // Several wheel events may come before one input step, so they add up: 1 and then 0.5 give
        // 1.5.
        if (e.type == SDL_MOUSEWHEEL) wheel->pending += {e.wheel.preciseX, e.wheel.preciseY};
        return false; // the game may want the wheel too
    });
    auto hover = std::make_shared<HoverState>();
    loop.AddStep(Engine::Platform::FramePhase::Input, [wheel, hover](Engine::Platform::FrameContext& ctx) {
        PointerInput p = ReadPointer(ctx.input, ctx.renderer.Canvas());
        p.wheel = wheel->pending;
        // Emptied once read, so no motion is dispatched twice.
        wheel->pending = {};
        UISystem::Of(ctx.world).ProcessPointer(p);
        UpdateHover(*hover, ctx, p);
        KeyboardFocus::Of(ctx.world).ProcessKeys(ctx.input);
    });
    loop.AddDrawSignature([](Engine::Platform::FrameContext& ctx) {
        // The frame is drawn, if at all, right after its signatures: one layout pass serves
        // the signature, the cover and the drawing.
        UISystem& ui = UISystem::Of(ctx.world);
        const std::uint64_t signature = ui.DrawSignature();
        ui.KeepPassForDrawing();
        // With XOR, a change in either signature alone changes the result.
        return signature ^ KeyboardFocus::Of(ctx.world).DrawSignature();
    });
    Engine::Scene::World& world = loop.GetWorld();
    Engine::Render::Renderer& renderer = loop.GetRenderer();
    // World and renderer are captured by reference and must outlive the use of this callback.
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
        const Vector2 origin{static_cast<float>(vp.x), static_cast<float>(vp.y)};
        UISystem::Of(ctx.world).Render(ctx.renderer.Sdl(), canvas.Scale(), origin, viewport);
        KeyboardFocus::Of(ctx.world).Draw(ctx.renderer.Sdl(), canvas.Scale(), origin);
    });
}

} // namespace Engine::UI
