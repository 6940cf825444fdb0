// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/UISystem.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

#include "Engine/Render/DrawLog.h"
#include "Engine/Render/DrawSignature.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScaledCopies.h"

namespace Engine::UI {

namespace {

// Flattens the live canvases into m_items, a back-to-front list of graphics with rectangle, clip
// and alpha, which hit testing, signature, cover and drawing all read. Prepare rebuilds it by
// sorting the root canvases and walking each one, parents before children. Raycast and active
// pointer input rebuild it, while drawing may reuse a pass kept in the same frame. ProcessPointer
// compares its input with the previous call to send press, drag, release, click and scroll events,
// and remembers its targets by id between calls.
constexpr Rect kUnclipped{-1e9f, -1e9f, 2e9f, 2e9f};

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    // Rectangles that do not meet give a size of zero, not a negative one: x spans 0 to 10 and 20
    // to 30 give x0 20, x1 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Overlaps(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that only share an edge, such as 0 to 10 and 10 to
    // 20, do not overlap.
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

// The components of the nearest object, from `from` up, that implement I and are live.
template <class I> Scene::GameObject* FindHandler(Scene::GameObject* from) {
    for (Scene::GameObject* o = from; o; o = o->Parent()) {
        // An inactive object is passed over, but the search goes on with its parent.
        if (!o->ActiveInHierarchy()) continue;
        for (const auto& c : o->Components())
            if (c->IsActiveAndEnabled() && Scene::ComponentCast<I>(c.get())) return o;
    }
    return nullptr;
}

template <class I, class F> void ExecuteOn(Scene::GameObject* target, F call) {
    if (!target || !target->ActiveInHierarchy()) return;
    // Handlers are gathered before the first call, because a handler may add or remove components
    // and so invalidate a loop over Components().
    std::vector<I*> handlers;
    for (const auto& c : target->Components())
        if (c->IsActiveAndEnabled())
            if (auto* h = Scene::ComponentCast<I>(c.get())) handlers.push_back(h);
    for (I* h : handlers)
        call(*h);
}

// Sends the event to the nearest handler above `from`; returns the object that handled it.
template <class I, class F> Scene::GameObject* ExecuteHierarchy(Scene::GameObject* from, F call) {
    Scene::GameObject* target = FindHandler<I>(from);
    ExecuteOn<I>(target, call);
    return target;
}

std::uint64_t IdOf(const Scene::GameObject* o) {
    // 0 stands for no object, and FindLive turns it back into null.
    return o ? o->InstanceId() : 0;
}

} // namespace

UISystem& UISystem::Of(Scene::World& world) {
    return world.Extension<UISystem>();
}

void UISystem::Register(Canvas& canvas) {
    if (std::find(m_canvases.begin(), m_canvases.end(), &canvas) == m_canvases.end())
        m_canvases.push_back(&canvas);
}

void UISystem::Unregister(Canvas& canvas) {
    std::erase(m_canvases, &canvas);
}

// Every pass: the roots' paths reuse last pass's storage, and the few roots are sorted in place
// (stably, as they are found), so a steady screen allocates nothing here.
void UISystem::CollectSortRoots(std::vector<SortRoot>& out) const {
    std::size_t n = 0;
    for (Canvas* c : m_canvases) {
        if (!c->IsActiveAndEnabled() || !c->SortsOnItsOwn()) continue;
        if (n == out.size()) out.emplace_back();
        SortRoot& root = out[n++];
        root.canvas = c;
        root.order = c->EffectiveSortingOrder();
        root.path.clear();
        // The path holds the sibling indices from the topmost ancestor down, once reversed.
        // Compared element by element it gives hierarchy order: {0, 2} comes before {0, 2, 1},
        // which comes before {1}.
        for (const Scene::GameObject* o = c->Object(); o; o = o->Parent())
            root.path.push_back(o->SiblingIndex());
        std::reverse(root.path.begin(), root.path.end());
    }
    // Drops entries left from a pass that had more roots.
    out.resize(n);
    const auto before = [](const SortRoot& a, const SortRoot& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.path < b.path;
    };
    // std::stable_sort may allocate a buffer, so it is kept for long lists. The insertion sort
    // below moves a root only past those that strictly follow it, which keeps ties in the order
    // found.
    if (n > 64) {
        std::stable_sort(out.begin(), out.end(), before);
        return;
    }
    for (std::size_t i = 1; i < n; ++i)
        for (std::size_t j = i; j > 0 && before(out[j], out[j - 1]); --j)
            std::swap(out[j], out[j - 1]);
}

void UISystem::Prepare() {
    m_passKept = false;
    m_items.clear();
    m_drawnItems.clear();
    CollectSortRoots(m_roots);
    const Canvas* floor = m_pointerFloor ? m_pointerFloor() : nullptr;
    // Counts only if the floor canvas is among the roots; otherwise no root would ever end the
    // state and all would ignore the pointer. With roots A, F, B and floor F, A catches nothing
    // while F and B may.
    bool belowFloor = floor && std::any_of(m_roots.begin(), m_roots.end(),
                                           [floor](const SortRoot& r) { return r.canvas == floor; });
    for (const SortRoot& root : m_roots) {
        if (root.canvas == floor) belowFloor = false;
        Scene::GameObject& object = *root.canvas->Object();
        CanvasGroup::State state;
        // Only the ancestors' groups are combined here, since Walk applies the root's own group.
        if (object.Parent()) state = CanvasGroup::Combined(*object.Parent());
        const auto* raycaster = object.GetComponent<GraphicRaycaster>();
        // A root without a raycaster catches the pointer; only a disabled raycaster turns that
        // off.
        m_rootCatchesPointer = (!raycaster || raycaster->Enabled()) && !belowFloor;
        Walk(object, RectTransform::ParentRect(object), kUnclipped, state, true);
    }
}

// A scrolled-away row of a masked list is skipped with everything below it: a list of thousands
// costs what its rows in view cost. Only an object with an area that lies wholly outside its
// mask is skipped (an empty container may hold children placed around it), and never while the
// automation asks for every shown object's draw rank.
bool UISystem::OutsideMask(const Rect& rect, const Rect& clip) const {
    if (m_ranks || clip == kUnclipped || rect.w <= 0.0f || rect.h <= 0.0f) return false;
    // Touching edges count as outside: a row starting at y 100 under a clip that ends at 100 shows
    // nothing.
    return rect.XMax() <= clip.x || rect.x >= clip.XMax() || rect.YMax() <= clip.y || rect.y >= clip.YMax();
}

// Clip and group state are passed by value, so what an object changes reaches its descendants but
// not its siblings.
void UISystem::Walk(Scene::GameObject& object, const Rect& parentRect, Rect clip, CanvasGroup::State state,
                    bool isRoot) {
    RectTransform* rt = object.GetComponent<RectTransform>();
    Rect rect = parentRect;
    // The rank is the map's size before insertion, so the first object visited gets 0 and the next
    // 1.
    if (m_ranks) m_ranks->emplace(object.InstanceId(), static_cast<long long>(m_ranks->size()));
    if (!rt) {
        // An object without a RectTransform passes its parent's rectangle on.
        CanvasGroup::Apply(object, state);
    } else {
        const UIParts& parts = rt->Parts();
        if (parts.canvas && !isRoot) {
            if (!parts.canvas->Enabled()) return;
            if (parts.canvas->overrideSorting) return; // drawn as its own sort root
        }
        // Layout must come before the mask test, which needs this pass's rectangle. A root is not
        // tested against a mask.
        rect = LayoutRebuilder::LayoutNode(*rt, parentRect);
        if (!isRoot && OutsideMask(rect, clip)) return;
        if (parts.group && parts.group->Enabled()) CanvasGroup::Apply(object, state);
        // The clip shrinks before the graphic is added, so a mask's own graphic is clipped too.
        // Nested masks intersect.
        if (parts.mask && parts.mask->Enabled()) clip = Intersect(clip, rect);
        // Added before the children are walked, so a parent's graphic is drawn beneath them and
        // hit only after them.
        if (Graphic* g = parts.graphic; g && g->Enabled())
            m_items.push_back({g, rect, clip, state.alpha,
                               g->raycastTarget && state.blocksRaycasts && m_rootCatchesPointer});
    }
    for (const auto& child : object.Children())
        if (child->ActiveSelf() && !child->IsDestroyed()) Walk(*child, rect, clip, state, false);
}

std::unordered_map<std::uint64_t, long long> UISystem::DrawRanks() {
    std::unordered_map<std::uint64_t, long long> ranks;
    // Set only during this pass. While it is set OutsideMask returns false, so scrolled-away rows
    // get ranks too.
    m_ranks = &ranks;
    Prepare();
    m_ranks = nullptr;
    return ranks;
}

std::uint64_t UISystem::DrawSignature() {
    PrepareForDrawing();
    Render::DrawSignature sig;
    sig.Add(m_items.size());
    for (const Item& item : m_items) {
        // Place, clip and alpha go in beside the graphic's own content, so an item that only moves
        // or fades still feeds different data to the signature.
        sig.Add(item.graphic).Add(item.rect).Add(item.clip).Add(item.alpha);
        item.graphic->AddToSignature(sig);
    }
    return sig.Value();
}

void UISystem::KeepPassForDrawing() {
    m_passKept = true;
    m_passFrame = m_world.FrameCount();
}

void UISystem::PrepareForDrawing() {
    // A kept pass counts only in the frame it was kept in; a later frame lays out anew.
    if (m_passKept && m_passFrame == m_world.FrameCount()) return;
    Prepare();
}

bool UISystem::OpaqueCover(float scale, Rect& cover, SDL_Renderer* renderer) {
    PrepareForDrawing();
    // Starts at a quarter of the canvas and rises with each cover accepted. A canvas of 1000 by
    // 800 would need 200000, which 500 by 400 just meets. On equal areas the later item wins.
    float best = CanvasWidth * CanvasHeight / 4.0f;
    bool found = false;
    for (const Item& item : m_items) {
        // The whole rectangle is checked first, so small items never reach Resolve.
        if (item.rect.w * item.rect.h < best) continue;
        if (renderer) item.graphic->Resolve(renderer);
        Rect area;
        if (!item.graphic->OpaqueArea(item.rect, item.alpha, scale, area)) continue;
        area = Intersect(area, item.clip); // a mask hides the rest
        if (area.w * area.h < best) continue;
        best = area.w * area.h;
        cover = area;
        found = true;
    }
    return found;
}

Scene::GameObject* UISystem::HitPrepared(Vector2 p) const {
    // Runs backwards because the last item drawn is on top. The point must lie in the clip as
    // well, so the masked part of a graphic cannot be hit.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
        if (it->catchesPointer && it->clip.Contains(p) && it->rect.Contains(p)) return it->graphic->Object();
    return nullptr;
}

Scene::GameObject* UISystem::Raycast(Vector2 point) {
    Prepare();
    return HitPrepared(point);
}

Scene::GameObject* UISystem::PressTargetAt(Vector2 point) {
    Scene::GameObject* hit = Raycast(point);
    // A press handler wins even when a click handler is nearer: a click-only child inside a parent
    // that handles presses gives the parent.
    if (Scene::GameObject* o = FindHandler<IPointerDownHandler>(hit)) return o;
    return FindHandler<IPointerClickHandler>(hit);
}

// Reads the items of the latest pass without laying out again, and returns only the part of each
// left visible by its clip.
std::vector<Rect> UISystem::PressableRects() const {
    std::vector<Rect> out;
    for (const Item& item : m_items) {
        if (!item.catchesPointer) continue;
        Scene::GameObject* object = item.graphic->Object();
        if (!FindHandler<IPointerDownHandler>(object) && !FindHandler<IPointerClickHandler>(object)) continue;
        const Rect r = Intersect(item.rect, item.clip);
        if (r.w > 0.0f && r.h > 0.0f) out.push_back(r);
    }
    return out;
}

// Searches by id because a target may be destroyed between two calls, when a stored pointer would
// dangle. It starts from the registered canvases, so an object no longer below one is not found.
Scene::GameObject* UISystem::FindLive(std::uint64_t id) const {
    if (id == 0) return nullptr;
    std::vector<Scene::GameObject*> stack;
    for (Canvas* c : m_canvases)
        if (c->Object()) stack.push_back(c->Object());
    while (!stack.empty()) {
        Scene::GameObject* o = stack.back();
        stack.pop_back();
        if (o->InstanceId() == id) return o->IsDestroyed() ? nullptr : o;
        for (const auto& child : o->Children())
            stack.push_back(child.get());
    }
    return nullptr;
}

void UISystem::ProcessPointer(const PointerInput& in) {
    // m_wasDown keeps the release frame active. Idle frames return before the layout pass and only
    // note the position, from which the next delta is measured.
    const bool active = in.down || m_wasDown || in.wheel.x != 0.0f || in.wheel.y != 0.0f;
    if (!active) {
        m_lastPosition = in.position;
        return;
    }
    Prepare();
    Scene::GameObject* hit = HitPrepared(in.position);
    m_overUI = hit != nullptr;
    PointerEventData e;
    e.position = in.position;
    e.pressPosition = m_pressPosition;
    e.delta = in.position - m_lastPosition;
    e.hit = hit;
    e.dragging = m_dragging;

    if (in.down && !m_wasDown) {
        m_pressPosition = e.pressPosition = in.position;
        Scene::GameObject* press =
            ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
        Scene::GameObject* click = FindHandler<IPointerClickHandler>(hit);
        // Without a press handler the click handler is remembered instead, so the release goes to
        // it.
        m_press = IdOf(press ? press : click);
        m_click = IdOf(click);
        // Looked up separately from the press, so a button inside a scrolling list can take the
        // press while the list takes the drag.
        m_drag = IdOf(FindHandler<IDragHandler>(hit));
        m_eligibleForClick = true;
        m_dragging = false;
        m_captured = hit != nullptr;
    } else if (in.down && m_wasDown) {
        Scene::GameObject* drag = FindLive(m_drag);
        const Vector2 moved = in.position - m_pressPosition;
        // The distance is measured from the press, not the last frame: 3 across and 4 down count
        // as 5.
        if (drag && !m_dragging && std::hypot(moved.x, moved.y) >= DragThreshold) {
            // When another object takes over the drag, the pressed one gets its release now and
            // the click is cancelled. Clearing m_press prevents a second release later. If both
            // are the same object, the click stays possible.
            if (m_press != m_drag) {
                ExecuteOn<IPointerUpHandler>(FindLive(m_press),
                                             [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
                m_eligibleForClick = false;
                m_press = 0;
            }
            m_dragging = e.dragging = true;
            ExecuteOn<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        }
        if (m_dragging && drag && (e.delta.x != 0.0f || e.delta.y != 0.0f))
            ExecuteOn<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
    } else if (!in.down && m_wasDown) {
        ExecuteOn<IPointerUpHandler>(FindLive(m_press), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        Scene::GameObject* click = FindHandler<IPointerClickHandler>(hit);
        // The click needs the same nearest handler at press and release, so letting go over
        // another control clicks nothing.
        if (m_eligibleForClick && click && IdOf(click) == m_click)
            ExecuteOn<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
        // The end of a drag is sent after release and click, and the ids are cleared only once all
        // three have used them.
        if (m_dragging)
            ExecuteOn<IEndDragHandler>(FindLive(m_drag), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
        m_press = m_click = m_drag = 0;
        m_dragging = m_eligibleForClick = false;
        m_captured = false;
    }
    if ((in.wheel.x != 0.0f || in.wheel.y != 0.0f) && hit) {
        e.scrollDelta = in.wheel;
        ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(e); });
    }
    m_wasDown = in.down;
    m_lastPosition = in.position;
}

void UISystem::Render(SDL_Renderer* renderer) {
    m_drawnItems.clear();
    if (!renderer) return;
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(renderer, &sx, &sy);
    // SDL applies its render scale while drawing, so the third value stays 1 here, while the
    // overload below passes its scale in both places. The smaller axis is used, never under 0.01.
    DrawContext ctx{renderer, std::max(0.01f, std::min(sx, sy)), 1.0f, {}, kUnclipped};
    DrawFrame(ctx, nullptr);
}

void UISystem::Render(SDL_Renderer* renderer, float scale, Vector2 origin, const int viewport[4]) {
    m_drawnItems.clear();
    if (!renderer) return;
    const float s = std::max(0.01f, scale);
    DrawContext ctx{renderer, s, s, origin, kUnclipped};
    DrawFrame(ctx, viewport);
}

void UISystem::DrawFrame(DrawContext& ctx, const int* viewport) {
    m_lastTextScale = ctx.scale;
    PrepareForDrawing();
    // A kept pass serves one drawing; rendering again in the same frame lays out anew unless the
    // pass is kept again.
    m_passKept = false;
    ScaledCopies::Of(m_world).BeginFrame();
    Draw(ctx, {0, 0, CanvasWidth, CanvasHeight}, viewport);
}

// Items outside their clip (a scrolled-away list row) or fully transparent are skipped; the clip
// rectangle is changed only between items that differ.
void UISystem::Draw(DrawContext& ctx, const Rect& screen, const int* viewport) {
    SDL_Renderer* renderer = ctx.renderer;
    const SDL_Rect base =
        viewport ? SDL_Rect{viewport[0], viewport[1], viewport[2], viewport[3]} : SDL_Rect{};
    // Goes back to the viewport if one was given, and otherwise to no clip at all.
    auto restore = [&] { Render::RenderSetClipRect(renderer, viewport ? &base : nullptr); };
    Rect currentClip = kUnclipped;
    bool clipped = false;
    for (const Item& item : m_items) {
        const Rect visible = Intersect(item.clip, screen);
        if (!Overlaps(item.rect, visible) || item.alpha <= 0.0f) continue;
        if (!(item.clip == currentClip)) {
            currentClip = item.clip;
            if (item.clip == kUnclipped) {
                restore();
                clipped = false;
            } else {
                const SDL_FRect f = ctx.ToRenderer(visible);
                // The near edges round down and the far edges up, so no partly covered pixel is
                // cut: x 10.4 with width 5.2 ends at 15.6 and becomes 10 to 16, width 6.
                SDL_Rect r{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
                           static_cast<int>(std::ceil(f.x + f.w) - std::floor(f.x)),
                           static_cast<int>(std::ceil(f.y + f.h) - std::floor(f.y))};
                SDL_Rect inside = r;
                // A mask wholly outside the viewport gets an empty clip at the viewport's corner.
                if (viewport && !SDL_IntersectRect(&r, &base, &inside)) inside = {base.x, base.y, 0, 0};
                Render::RenderSetClipRect(renderer, &inside);
                clipped = true;
            }
        }
        ctx.visible = visible;
        item.graphic->Draw(ctx, item.rect, item.alpha);
        // Records only the graphics really drawn, not the skipped ones.
        m_drawnItems.push_back(item.graphic);
    }
    // Whatever is drawn next, such as the focus outline, must not inherit the last mask.
    if (clipped) restore();
}

} // namespace Engine::UI
