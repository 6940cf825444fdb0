#include "Engine/UI/UISystem.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

namespace {

constexpr Rect kUnclipped{-1e9f, -1e9f, 2e9f, 2e9f};

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

std::vector<std::size_t> HierarchyPath(const Scene::GameObject& object) {
    std::vector<std::size_t> path;
    for (const Scene::GameObject* o = &object; o; o = o->Parent())
        path.push_back(o->SiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// The components of the nearest object, from `from` up, that implement I and are live.
template <class I> Scene::GameObject* FindHandler(Scene::GameObject* from) {
    for (Scene::GameObject* o = from; o; o = o->Parent()) {
        if (!o->ActiveInHierarchy()) continue;
        for (const auto& c : o->Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get())) return o;
    }
    return nullptr;
}

template <class I, class F> void ExecuteOn(Scene::GameObject* target, F call) {
    if (!target || !target->ActiveInHierarchy()) return;
    std::vector<I*> handlers;
    for (const auto& c : target->Components())
        if (c->IsActiveAndEnabled())
            if (auto* h = dynamic_cast<I*>(c.get())) handlers.push_back(h);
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

void UISystem::CollectSortRoots(std::vector<SortRoot>& out) const {
    out.clear();
    for (Canvas* c : m_canvases) {
        if (!c->IsActiveAndEnabled() || !c->SortsOnItsOwn()) continue;
        out.push_back({c, c->EffectiveSortingOrder(), HierarchyPath(*c->Object())});
    }
    std::stable_sort(out.begin(), out.end(), [](const SortRoot& a, const SortRoot& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.path < b.path;
    });
}

void UISystem::Prepare() {
    m_items.clear();
    CollectSortRoots(m_roots);
    for (const SortRoot& root : m_roots) {
        Scene::GameObject& object = *root.canvas->Object();
        CanvasGroup::State state;
        if (object.Parent()) state = CanvasGroup::Combined(*object.Parent());
        Walk(object, RectTransform::ParentRect(object), kUnclipped, state, true);
    }
}

void UISystem::Walk(Scene::GameObject& object, const Rect& parentRect, Rect clip, CanvasGroup::State state,
                    bool isRoot) {
    RectTransform* rt = object.GetComponent<RectTransform>();
    Rect rect = parentRect;
    if (!rt) {
        // An object without a RectTransform passes its parent's rectangle on.
        CanvasGroup::Apply(object, state);
    } else {
        const UIParts& parts = rt->Parts();
        if (parts.canvas && !isRoot) {
            if (!parts.canvas->Enabled()) return;
            if (parts.canvas->overrideSorting) return; // drawn as its own sort root
        }
        rect = LayoutRebuilder::LayoutNode(*rt, parentRect);
        if (parts.group && parts.group->Enabled()) CanvasGroup::Apply(object, state);
        if (parts.mask && parts.mask->Enabled()) clip = Intersect(clip, rect);
        if (Graphic* g = parts.graphic; g && g->Enabled())
            m_items.push_back({g, rect, clip, state.alpha, g->raycastTarget && state.blocksRaycasts});
    }
    for (const auto& child : object.Children())
        if (child->ActiveSelf() && !child->IsDestroyed()) Walk(*child, rect, clip, state, false);
}

Scene::GameObject* UISystem::HitPrepared(Vector2 p) const {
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
    if (Scene::GameObject* o = FindHandler<IPointerDownHandler>(hit)) return o;
    return FindHandler<IPointerClickHandler>(hit);
}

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
        m_press = IdOf(press ? press : click);
        m_click = IdOf(click);
        m_drag = IdOf(FindHandler<IDragHandler>(hit));
        m_eligibleForClick = true;
        m_dragging = false;
        m_captured = hit != nullptr;
    } else if (in.down && m_wasDown) {
        Scene::GameObject* drag = FindLive(m_drag);
        const Vector2 moved = in.position - m_pressPosition;
        if (drag && !m_dragging && std::hypot(moved.x, moved.y) >= DragThreshold) {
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
        if (m_eligibleForClick && click && IdOf(click) == m_click)
            ExecuteOn<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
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
    m_drawn = 0;
    if (!renderer) return;
    Prepare();
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(renderer, &sx, &sy);
    DrawContext ctx{renderer, std::max(0.01f, std::min(sx, sy))};
    const Rect screen{0, 0, CanvasWidth, CanvasHeight};
    Rect currentClip = kUnclipped;
    bool clipping = false;
    for (const Item& item : m_items) {
        const Rect visible = Intersect(item.clip, screen);
        if (!Overlaps(item.rect, visible) || item.alpha <= 0.0f) continue;
        if (!(item.clip == currentClip)) {
            currentClip = item.clip;
            const bool unclipped = item.clip == kUnclipped;
            if (unclipped) {
                SDL_RenderSetClipRect(renderer, nullptr);
            } else {
                const SDL_Rect r{
                    static_cast<int>(std::floor(visible.x)), static_cast<int>(std::floor(visible.y)),
                    static_cast<int>(std::ceil(visible.w)), static_cast<int>(std::ceil(visible.h))};
                SDL_RenderSetClipRect(renderer, &r);
            }
            clipping = !unclipped;
        }
        item.graphic->Draw(ctx, item.rect, item.alpha);
        ++m_drawn;
    }
    if (clipping) SDL_RenderSetClipRect(renderer, nullptr);
}

} // namespace Engine::UI
