// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/KeyboardFocus.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "Engine/Input/Input.h"
#include "Engine/Render/DrawLog.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Slider.h"

namespace Engine::UI {
namespace {

using Input::Key;

// Moves a keyboard focus among the selectable controls in view, presses or steps the focused one,
// and draws rings around the focused and hovered controls. Focus and hover are held as instance
// ids, 0 for none, and are looked up in a freshly collected candidate list when needed, so a
// control that has gone is simply not found. ProcessKeys first refreshes the scope, which may
// reset the focus, then finishes a move left over from scrolling, and only then reads keys.
// DrawSignature boils the state Draw depends on down to one number.
constexpr float SameRow = 12.0f; // canvas units: centres closer than this read as one row

bool Inside(const Rect& r, Vector2 p) {
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

// Without a RectTransform the rectangle is empty, and InView then rejects the control.
Rect RectOf(const Selectable& s) {
    const auto* rt = s.GetComponent<RectTransform>();
    return rt ? rt->LastRect() : Rect{};
}

// Shown where the last pass laid it out: on the canvas and inside every mask above it.
bool InView(const Selectable& s) {
    const Rect r = RectOf(s);
    if (!(r.w > 0 && r.h > 0)) return false;
    // Only the centre is tested, so a control half cut off by a mask can still take the focus.
    const Vector2 c = r.Center();
    if (!Inside({0, 0, CanvasWidth, CanvasHeight}, c)) return false;
    // The walk starts at the parent: a mask on the control's own object does not count.
    for (const Scene::GameObject* o = s.Object()->Parent(); o; o = o->Parent())
        if (o->GetComponent<RectMask>()) {
            const auto* rt = o->GetComponent<RectTransform>();
            if (rt && !Inside(rt->LastRect(), c)) return false;
        }
    return true;
}

// Appends to `out` depth first, parents before children. An inactive object ends the walk for its
// whole subtree.
void Collect(Scene::GameObject& object, std::vector<Selectable*>& out) {
    if (!object.ActiveInHierarchy()) return;
    std::vector<Selectable*> here;
    object.GetComponents(here);
    for (Selectable* s : here)
        if (s->IsInteractable() && InView(*s)) out.push_back(s);
    for (const auto& child : object.Children())
        Collect(*child, out);
}

// A rounded outline `thickness` wide just outside `r` (output pixels).
void Ring(SDL_Renderer* renderer, const SDL_FRect& r, float thickness, SDL_Color colour) {
    constexpr int Segments = 6;
    // The inner edge has a corner radius of a quarter of the shorter side and the outer edge adds
    // the thickness: a 40 x 100 rectangle with thickness 3 gets radii 10 and 13. Both arcs of a
    // corner share one centre, so the band is equally wide all round.
    const float radius = std::min(r.w, r.h) * 0.25f + thickness;
    std::vector<SDL_FPoint> outer, inner;
    const float cx[4] = {r.x + r.w - radius + thickness, r.x + radius - thickness, r.x + radius - thickness,
                         r.x + r.w - radius + thickness};
    const float cy[4] = {r.y + radius - thickness, r.y + radius - thickness, r.y + r.h - radius + thickness,
                         r.y + r.h - radius + thickness};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= Segments; ++i) {
            // Each corner sweeps a quarter turn, starting at the top right and going by top left
            // and bottom left to bottom right. The sine is negated because y grows downwards; the
            // order must match that of cx and cy.
            const float a = std::numbers::pi_v<float> * 0.5f *
                            (static_cast<float>(corner) + static_cast<float>(i) / Segments);
            const float ca = std::cos(a), sa = -std::sin(a);
            outer.push_back({cx[corner] + ca * radius, cy[corner] + sa * radius});
            inner.push_back({cx[corner] + ca * (radius - thickness), cy[corner] + sa * (radius - thickness)});
        }
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    const int n = static_cast<int>(outer.size());
    for (int i = 0; i < n; ++i) {
        vertices.push_back({outer[static_cast<std::size_t>(i)], colour, {0, 0}});
        vertices.push_back({inner[static_cast<std::size_t>(i)], colour, {0, 0}});
    }
    for (int i = 0; i < n; ++i) {
        // Even vertices are outer, odd ones inner, and two triangles join each pair to the next.
        // The remainder links the last pair to the first and closes the ring. The straight sides
        // come from the step between two corners.
        const int a = 2 * i, b = 2 * i + 1, c = 2 * ((i + 1) % n), d = 2 * ((i + 1) % n) + 1;
        indices.insert(indices.end(), {a, b, c, b, d, c});
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    Render::RenderGeometry(renderer, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
}

} // namespace

KeyboardFocus& KeyboardFocus::Of(Scene::World& world) {
    return world.Extension<KeyboardFocus>();
}

std::vector<Selectable*> KeyboardFocus::Candidates() {
    std::vector<Selectable*> out;
    // The scope is asked again: the objects it names now are the ones that are there.
    const Scope scope = m_source ? m_source() : Scope{};
    // No roots means the whole world is searched. A list holding only null roots is not empty, and
    // yields no candidates.
    if (scope.roots.empty()) {
        for (const auto& root : m_world.Roots())
            Collect(*root, out);
    } else {
        for (Scene::GameObject* root : scope.roots)
            if (root) Collect(*root, out);
    }
    std::stable_sort(out.begin(), out.end(), [](const Selectable* a, const Selectable* b) {
        const Vector2 ca = RectOf(*a).Center(), cb = RectOf(*b).Center();
        if (std::fabs(ca.y - cb.y) >= SameRow) return ca.y < cb.y;
        return ca.x < cb.x;
    });
    return out;
}

Selectable* KeyboardFocus::Find(const std::vector<Selectable*>& controls, std::uint64_t id) {
    if (id == 0) return nullptr;
    for (Selectable* s : controls)
        if (s->Object()->InstanceId() == id) return s;
    return nullptr;
}

Selectable* KeyboardFocus::Focused() {
    // Null also when the focused control is out of view; m_focus keeps its id, so the control is
    // found again once it returns.
    return m_focus == 0 ? nullptr : Find(Candidates(), m_focus);
}

void KeyboardFocus::SetHovered(Selectable* control) {
    m_hovered = control && control->Object() ? control->Object()->InstanceId() : 0;
}

// Clearing the focus hides its ring too, whatever `show` says.
void KeyboardFocus::SetFocus(Selectable* control, bool show) {
    m_focus = control && control->Object() ? control->Object()->InstanceId() : 0;
    m_shown = m_focus != 0 && show;
}

void KeyboardFocus::Refresh() {
    m_scope = m_source ? m_source() : Scope{};
    // Asked every frame: the same screens compare in place, without a list made for them.
    bool same = m_scope.roots.size() == m_lastRoots.size();
    // The sizes are compared first, so the index stays inside both lists. A null root counts as id
    // 0, as it does when the list is stored below.
    for (std::size_t i = 0; same && i < m_lastRoots.size(); ++i)
        same = (m_scope.roots[i] ? m_scope.roots[i]->InstanceId() : 0) == m_lastRoots[i];
    if (same) return;
    // A new screen on top: the focus starts again there, on the control the scope prefers.
    m_lastRoots.clear();
    for (Scene::GameObject* r : m_scope.roots)
        m_lastRoots.push_back(r ? r->InstanceId() : 0);
    SetFocus(m_scope.preferred, true);
}

void KeyboardFocus::Step(bool backwards) {
    const auto controls = Candidates();
    if (controls.empty()) return;
    const auto n = static_cast<long>(controls.size());
    long at = -1;
    for (long i = 0; i < n; ++i)
        if (controls[static_cast<std::size_t>(i)]->Object()->InstanceId() == m_focus) at = i;
    // With no focus in the list, Tab starts at the first control and a backwards step at the last.
    // Otherwise it wraps: from 0 backwards among 4, (-1 % 4 + 4) % 4 = 3; the added n is needed
    // because C++ remainders keep the sign.
    const long next = at < 0 ? (backwards ? n - 1 : 0) : ((at + (backwards ? -1 : 1)) % n + n) % n;
    SetFocus(controls[static_cast<std::size_t>(next)]);
}

void KeyboardFocus::Move(int dx, int dy, bool mayScroll) {
    const auto controls = Candidates();
    Selectable* from = nullptr;
    for (Selectable* s : controls)
        if (s->Object()->InstanceId() == m_focus) from = s;
    if (!from) {
        if (!controls.empty()) SetFocus(controls.front());
        return;
    }
    const Vector2 c = RectOf(*from).Center();
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* s : controls) {
        if (s == from) continue;
        const Vector2 d = RectOf(*s).Center() - c;
        // `along` is the distance in the direction of the key, `across` the distance off that
        // line. Controls beside or behind the current one have no `along` to speak of and are
        // skipped.
        const float along = d.x * static_cast<float>(dx) + d.y * static_cast<float>(dy);
        const float across = std::fabs(d.x * static_cast<float>(dy) - d.y * static_cast<float>(dx));
        if (along <= 1.0f) continue;
        // Straight ahead first: a control off to the side counts as twice as far.
        const float score = along + 2.0f * across;
        // Strictly less, so on a tie the control earlier in the sorted list wins.
        if (score < bestScore) {
            bestScore = score;
            best = s;
        }
    }
    if (best) {
        SetFocus(best);
        return;
    }
    m_shown = true;
    // At the edge of a list's view: the list scrolls a row on, bringing the next row into reach.
    auto* scroll = dy != 0 && mayScroll ? from->Object()->GetComponentInParent<ScrollRect>() : nullptr;
    if (scroll && scroll->scrollSensitivity > 0) {
        // The rows' rectangles are those of the last layout, so the move cannot be finished here.
        // ProcessKeys repeats it on its next call, with mayScroll false so that one key press
        // scrolls only once.
        m_pendingDy = dy;
        PointerEventData e;
        // Dividing by the sensitivity makes the delta times the sensitivity equal the focused
        // control's height: 40 high at sensitivity 20, going down, gives -2.
        e.scrollDelta = {0, -static_cast<float>(dy) * RectOf(*from).h / scroll->scrollSensitivity};
        scroll->OnScroll(e);
    }
}

bool KeyboardFocus::ProcessKeys(const Input::Input& input) {
    // A focus out of view for now (a pop-up not laid out yet, a row scrolled away) is kept.
    Refresh();
    // The pending step is cleared before the move is made, so it is tried just once even if no
    // control is found.
    if (const int dy = std::exchange(m_pendingDy, 0); dy != 0) Move(0, dy, false);
    if (input.KeyPressed(Key::Tab)) {
        Step(input.ShiftHeld());
        return true;
    }
    Selectable* focused = Focused();
    auto* slider = focused ? focused->GetComponent<Slider>() : nullptr;
    // A focused slider takes Left and Right before focus movement sees them; Up and Down still
    // move the focus away.
    if (slider && (input.KeyPressed(Key::Left) || input.KeyPressed(Key::Right))) {
        slider->Step(input.KeyPressed(Key::Left) ? -SliderStep : SliderStep);
        m_shown = true;
        return true;
    }
    if (m_scope.arrowsMoveFocus) {
        // Opposite keys pressed together cancel out. If both axes remain, the horizontal one wins,
        // so Move is given a single direction.
        const int dx = input.KeyPressed(Key::Right) - input.KeyPressed(Key::Left);
        const int dy = input.KeyPressed(Key::Down) - input.KeyPressed(Key::Up);
        if (dx != 0 || dy != 0) {
            Move(dx != 0 ? dx : 0, dx != 0 ? 0 : dy);
            return true;
        }
    }
    if (focused && (input.KeyPressed(Key::Enter) || input.KeyPressed(Key::Space))) {
        // Set before the press, after which the control is not touched again.
        m_shown = true;
        focused->Press();
        return true;
    }
    return false;
}

void KeyboardFocus::Draw(SDL_Renderer* renderer, float scale, Vector2 origin) {
    // `grow` is in canvas units and widens the rectangle on every side before scaling to output
    // pixels.
    auto toPixels = [&](const Rect& r, float grow) {
        return SDL_FRect{origin.x + (r.x - grow) * scale, origin.y + (r.y - grow) * scale,
                         (r.w + 2 * grow) * scale, (r.h + 2 * grow) * scale};
    };
    if (m_focus == 0 && m_hovered == 0) return;
    const auto controls = Candidates();
    Selectable* focused = m_shown ? Find(controls, m_focus) : nullptr;
    Selectable* hovered = Find(controls, m_hovered);
    // A hovered control that also shows the focus gets only the focus rings; while the focus is
    // hidden, it gets the hover ring.
    if (hovered && hovered != focused)
        Ring(renderer, toPixels(RectOf(*hovered), 2), 3 * scale, {255, 250, 235, 170});
    if (focused) {
        // In canvas units the white ring spans 6 to 11 outside the control and the orange one 2 to
        // 5, so they do not overlap.
        Ring(renderer, toPixels(RectOf(*focused), 6), 5 * scale, {255, 255, 255, 235});
        Ring(renderer, toPixels(RectOf(*focused), 2), 3 * scale, {240, 138, 36, 255});
    }
}

std::uint64_t KeyboardFocus::DrawSignature() {
    if (m_focus == 0 && m_hovered == 0) return 1;
    const auto controls = Candidates();
    Selectable* focused = m_shown ? Find(controls, m_focus) : nullptr;
    Selectable* hovered = Find(controls, m_hovered);
    std::uint64_t h = focused ? focused->Object()->InstanceId() * 1000003u : 1;
    if (hovered) h ^= (hovered->Object()->InstanceId() + 0x9e3779b97f4a7c15ull) * 31u;
    const Rect r = focused ? RectOf(*focused) : Rect{};
    // Mixes in the focused control's position in eighths of a unit, so the signature follows it as
    // a list scrolls. The cast goes through a signed type because a negative float has no defined
    // conversion to unsigned.
    h = h * 1099511628211ull ^ static_cast<std::uint64_t>(static_cast<std::int64_t>(r.x * 8 + r.y * 8192));
    return h;
}

} // namespace Engine::UI
