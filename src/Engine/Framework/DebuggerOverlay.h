// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws the developer console: a canvas above every other (so it is drawn last), a dimmed panel
// and one plain-text label with the console's lines. It neither catches the pointer nor lets its
// text be read as markup. Refresh() once a frame shows or hides it as the console asks and
// changes the label only when the lines change, so a still console rasterises nothing.
#include <string>

namespace Engine::Scene {
class World;
class GameObject;
} // namespace Engine::Scene
namespace Engine::UI {
class Label;
}

namespace Engine::Framework {

class DebuggerComponent;

class DebuggerOverlay {
  public:
    static constexpr int SortingOrder = 1 << 30;

    DebuggerOverlay(::Engine::Scene::World& world, const DebuggerComponent& debugger);
    ~DebuggerOverlay();
    DebuggerOverlay(const DebuggerOverlay&) = delete;
    DebuggerOverlay& operator=(const DebuggerOverlay&) = delete;

    void Refresh();
    ::Engine::Scene::GameObject& Object() const { return *m_root; }
    const std::string& ShownText() const { return m_text; }

  private:
    ::Engine::Scene::World& m_world;
    const DebuggerComponent& m_debugger;
    ::Engine::Scene::GameObject* m_root = nullptr;
    ::Engine::UI::Label* m_label = nullptr;
    std::string m_text;
};

} // namespace Engine::Framework
