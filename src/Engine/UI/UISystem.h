// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The UI of one world: the canvases that are shown, a pass that lays out and orders their elements,
// pointer dispatch to the topmost element and drawing. Canvases draw by sorting order, then in
// hierarchy order; inside a canvas, elements draw in hierarchy order (children over parents), and
// the pointer goes to the last drawn element under it that catches it.
//
// The frame driver calls ProcessPointer with touch 0 at the input step and Render after the world
// is drawn. Both run a fresh pass, so nothing is carried over a frame but object ids.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "Engine/Scene/Rect.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEvents.h"

struct SDL_Renderer;

namespace Engine::Scene {
class World;
}

namespace Engine::UI {

using Scene::Rect;
using Scene::Vector2;

class Canvas;
class Graphic;
class RectTransform;

struct PointerInput {
    bool down = false; // touch 0 (or the left mouse button) is held
    Vector2 position;  // logical canvas coordinates
    Vector2 wheel;     // wheel movement this frame (y up is positive)
};

class UISystem {
  public:
    // Movement (logical units) after which a press becomes a drag.
    static constexpr float DragThreshold = 10.0f;

    explicit UISystem(Scene::World& world) : m_world(world) {}
    static UISystem& Of(Scene::World& world);

    // Presses reach only the canvas this gives and those drawn after it (nothing: every canvas);
    // what is drawn before it stays drawn but deaf. The form service names a modal pop-up's
    // canvas while one is open; asked at every pass.
    using PointerFloorSource = std::function<const Canvas*()>;
    void SetPointerFloorSource(PointerFloorSource source) { m_pointerFloor = std::move(source); }

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    const std::vector<Canvas*>& Canvases() const { return m_canvases; }

    // Lays out every shown canvas and builds the ordered lists of drawn and pointer-catching elements.
    void Prepare();
    // Says that the next drawing step of this frame (DrawSignature, OpaqueCover, Render) follows
    // the last pass with nothing changing the UI between them, so it uses that pass instead of
    // laying everything out again. The frame hooks say so between their steps; any other pass
    // (the pointer's, the driver's) and the drawing itself end it.
    void KeepPassForDrawing();
    void ProcessPointer(const PointerInput& input);
    // Draws with SDL's own logical size (SDL_RenderSetLogicalSize) doing the scaling.
    void Render(SDL_Renderer* renderer);
    // Draws onto a letterboxed canvas: logical (x, y) lands at origin + (x, y) * scale output pixels,
    // clipped to `viewport` (x, y, w, h in output pixels), which is also the clip left behind.
    void Render(SDL_Renderer* renderer, float scale, Vector2 origin, const int viewport[4]);

    // What Render would draw now, as a number (runs a pass): equal numbers, equal pictures.
    std::uint64_t DrawSignature();

    // The largest canvas rectangle one drawn element would cover with opaque colour if drawn now
    // at `scale` output pixels per canvas unit (runs a pass); false when none covers a quarter of
    // the canvas. What is drawn before the UI need not be drawn there.
    // With a renderer, pictures not yet looked up for it are looked up first (see Graphic::Resolve).
    bool OpaqueCover(float scale, Rect& cover, SDL_Renderer* renderer = nullptr);

    // The topmost pointer-catching element under a canvas point (runs a pass), or null.
    Scene::GameObject* Raycast(Vector2 point);
    // The object a press at `point` would reach: the nearest one, from the hit element up, with a
    // press or click handler. Null when the point hits nothing or nothing there takes a press.
    Scene::GameObject* PressTargetAt(Vector2 point);
    // Where the last pass found elements that a press or click reaches (inside their masks): what
    // anything drawn over the UI must leave uncovered. Runs no pass; after a Render, its own.
    std::vector<Rect> PressableRects() const;
    // The last processed pointer position was over a pointer-catching element.
    bool IsPointerOverUI() const { return m_overUI; }
    // A press that began over the UI is still held (the world should not take it).
    bool IsPointerCaptured() const { return m_captured; }

    // Every shown UI object by instance id, ranked in drawing order (larger is drawn later, so on
    // top): canvases by sorting order, then hierarchy order inside. Runs a pass; for the automation
    // driver's snapshots, not for every frame.
    std::unordered_map<std::uint64_t, long long> DrawRanks();

    // Elements drawn by the last Render (after clipping), in drawing order.
    std::size_t DrawnCount() const { return m_drawnItems.size(); }
    const std::vector<Graphic*>& LastDrawn() const { return m_drawnItems; }
    // Output pixels per canvas unit that texts were rasterised at by the last Render (1 before any).
    float LastTextScale() const { return m_lastTextScale; }

  private:
    struct Item {
        Graphic* graphic;
        Rect rect;
        Rect clip;
        float alpha;
        bool catchesPointer;
    };
    struct SortRoot {
        Canvas* canvas;
        int order;
        std::vector<std::size_t> path;
    };

    void CollectSortRoots(std::vector<SortRoot>& out) const;
    bool OutsideMask(const Rect& rect, const Rect& clip) const;
    void Walk(Scene::GameObject& object, const Rect& parentRect, Rect clip, CanvasGroup::State state,
              bool isRoot);
    PointerFloorSource m_pointerFloor;
    bool m_rootCatchesPointer = true; // the sort root being walked is hit-tested
    Scene::GameObject* HitPrepared(Vector2 point) const;
    void PrepareForDrawing();
    Scene::GameObject* FindLive(std::uint64_t id) const;
    // What both renders do once their drawing context is set.
    void DrawFrame(DrawContext& ctx, const int* viewport);
    void Draw(DrawContext& ctx, const Rect& visibleCanvas, const int* viewport);

    Scene::World& m_world;
    std::vector<Canvas*> m_canvases;
    std::vector<Item> m_items;
    std::vector<SortRoot> m_roots;

    // Pointer state between frames, by object id (an object may go away while pressed).
    bool m_wasDown = false;
    bool m_overUI = false;
    bool m_captured = false;
    bool m_dragging = false;
    bool m_eligibleForClick = false;
    std::uint64_t m_press = 0, m_click = 0, m_drag = 0;
    Vector2 m_pressPosition, m_lastPosition;
    std::vector<Graphic*> m_drawnItems; // valid until the next pass
    float m_lastTextScale = 1.0f;
    std::unordered_map<std::uint64_t, long long>* m_ranks = nullptr; // filled by a pass when set
    // The pass of this frame's drawing steps, kept from the first of them for the others.
    bool m_passKept = false;
    std::uint64_t m_passFrame = 0;
};

} // namespace Engine::UI
