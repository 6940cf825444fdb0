// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard's way into the UI of one world, as desktop players expect it: Tab and Shift+Tab
// step a visible focus through the controls of the screen in reading order, the arrow keys move
// it to the nearest control that way (at a list's edge the list scrolls a row on), Enter or Space
// presses the focused control (a slider's focus takes Left and Right as steps instead). The controls in reach
// are those below the roots the scope source names (the game's top pop-up, or the screens under none), shown,
// interactable and inside their masks; a scope may keep the arrow keys for itself (the house pans with them)
// and name a control that takes the focus whenever the scope changes (a dialog's 确认, so that
// Enter confirms it).
//
// Under a mouse, the control the pointer is over is outlined lightly (the hover); the focus is
// outlined strongly, once a key has moved it or a scope gave it.
#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Scene/Rect.h"

struct SDL_Renderer;

namespace Engine::Scene {
class GameObject;
class World;
} // namespace Engine::Scene
namespace Engine::Input {
class Input;
}

namespace Engine::UI {

class Selectable;
using Scene::Rect;
using Scene::Vector2;

class KeyboardFocus {
  public:
    struct Scope {
        std::vector<Scene::GameObject*> roots; // none: every root object of the world
        bool arrowsMoveFocus = true;
        Selectable* preferred = nullptr;
    };
    using ScopeSource = std::function<Scope()>;
    // Fraction of a slider's range one arrow key moves it.
    static constexpr float SliderStep = 0.1f;

    explicit KeyboardFocus(Scene::World& world) : m_world(world) {}
    static KeyboardFocus& Of(Scene::World& world);

    void SetScopeSource(ScopeSource source) { m_source = std::move(source); }
    // One frame's keys (after the UI's pass has laid the controls out). True when a key was used.
    bool ProcessKeys(const Input::Input& input);
    // The control under the pointer, for the hover outline (null: none or not a mouse).
    void SetHovered(Selectable* control);

    // The controls in reach now, in reading order (top to bottom, then left to right).
    std::vector<Selectable*> Candidates();
    Selectable* Focused();
    // Moves the focus (shown, when `show`); null clears it.
    void SetFocus(Selectable* control, bool show = true);
    bool Shown() { return m_shown && Focused(); }
    // Tab: the next control in reading order (back with `backwards`), wrapping round.
    void Step(bool backwards);
    // An arrow key: the nearest control whose centre lies that way (dx, dy in canvas axes, y down).
    // At a list's edge the list scrolls a row on and the move is made again once it has.
    void Move(int dx, int dy, bool mayScroll = true);

    // Draws the hover and focus outlines over the UI; the same transform as UISystem::Render.
    void Draw(SDL_Renderer* renderer, float scale, Vector2 origin);
    // Changes whenever Draw would draw something else.
    std::uint64_t DrawSignature();

  private:
    void Refresh();
    // Controls are kept by object id and looked up afresh among the candidates: one may go away
    // while focused or under the pointer.
    static Selectable* Find(const std::vector<Selectable*>& controls, std::uint64_t id);

    Scene::World& m_world;
    ScopeSource m_source;
    Scope m_scope;
    std::vector<std::uint64_t> m_lastRoots;
    std::uint64_t m_focus = 0; // object id: an object may go away while focused
    std::uint64_t m_hovered = 0;
    int m_pendingDy = 0; // a move waiting for its list to scroll
    bool m_shown = false;
};

} // namespace Engine::UI
