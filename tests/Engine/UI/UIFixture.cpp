// SPDX-License-Identifier: GPL-3.0-or-later
#include "UIFixture.h"

#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>

#include "Engine/Scene/ComponentFactory.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/UIComponents.h"

namespace UITest {

// A software renderer on a plain surface: the same drawing code as a window's, no display, and
// the frame can be read back directly.
void UIFixture::SetUp() {
    // The 1280x720 here must match the logical size set below, so that a UI coordinate is also the
    // pixel's position in the surface and in a saved screenshot.
    target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_RenderSetLogicalSize(renderer, 1280, 720);
    Engine::UI::UIComponents::Register(Engine::Scene::ComponentFactory::Shared());
}

void UIFixture::TearDown() {
    // From here on `world` is a dangling reference, so neither it nor UI() may be used during the
    // rest of the teardown.
    worldPtr.reset();
    // Cleared while the renderer still exists: destroying a renderer frees its textures, and a
    // cache kept past that would hand dead ones to the next test.
    Engine::UI::ClearSpriteCache();
    // GoogleTest runs TearDown even after a failed assertion in SetUp, so either pointer may still
    // be null. The surface goes last because the renderer draws into it.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (target) SDL_FreeSurface(target);
}

GameObject& UIFixture::MakeCanvas(const std::string& name, int order, GameObject* parent, bool override) {
    GameObject& o = world.CreateObject(name, parent);
    o.AddComponent<Engine::UI::RectTransform>().Stretch();
    auto& canvas = o.AddComponent<Engine::UI::Canvas>();
    canvas.sortingOrder = order;
    canvas.overrideSorting = override;
    return o;
}

GameObject& UIFixture::MakeElement(const std::string& name, GameObject& parent, Rect r) {
    GameObject& o = world.CreateObject(name, &parent);
    auto& rt = o.AddComponent<Engine::UI::RectTransform>();
    // With both anchors on one point the element does not stretch with its parent, so sizeDelta is
    // its plain width and height.
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.anchoredPosition = {r.x, r.y};
    rt.sizeDelta = {r.w, r.h};
    return o;
}

void UIFixture::Frame() {
    world.BeginFrame(1.0f / 30.0f);
    world.UpdateComponents();
    world.ResumeRoutines();
    world.EndOfFrame();
}

void UIFixture::Tap(Vector2 p) {
    UI().ProcessPointer({true, p, {}});
    Frame();
    UI().ProcessPointer({false, p, {}});
    Frame();
}

// Runs no frame itself, so a test that needs component updates calls Frame() afterwards. From x=0
// to x=100 in 5 steps the pointer moves to 20, 40, 60, 80 and 100; with 0 steps only the press and
// the release are sent.
void UIFixture::Drag(Vector2 from, Vector2 to, int steps) {
    UI().ProcessPointer({true, from, {}});
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        UI().ProcessPointer({true, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, {}});
    }
    UI().ProcessPointer({false, to, {}});
}

void UIFixture::Render() {
    SDL_SetRenderDrawColor(renderer, 30, 40, 60, 255);
    SDL_RenderClear(renderer);
    UI().Render(renderer);
}

std::string UIFixture::SaveScreenshot(const std::string& name) {
    const std::string path = std::string(QUILLARA_TEST_OUTPUT_DIR) + "/" + name + ".png";
    // Reads the surface as it stands, so Render() has to come first. A failed write gives an empty
    // string.
    return IMG_SavePNG(target, path.c_str()) == 0 ? path : std::string();
}

} // namespace UITest
